#pragma once
// A text file from the assets folder (design tables, layouts, scripts).
#include "platform/assets/Asset.h"

namespace platform {

class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

    static std::shared_ptr<TextAsset> Load(const AssetSource& source, std::string_view address);

private:
    std::string text_;
};

}  // namespace platform

/*
 * Loads a whole file as text; an address that does not resolve and a file that cannot be opened
 * both give null.
 */
#include "platform/assets/TextAsset.h"

#include "platform/assets/AssetSource.h"

namespace platform {

std::shared_ptr<TextAsset> TextAsset::Load(const AssetSource& source, std::string_view address) {
    const auto path = source.Resolve(address);
    if (!path) return nullptr;
    auto text = source.ReadText(*path);
    if (!text) return nullptr;
    return std::make_shared<TextAsset>(std::move(*text));
}

}  // namespace platform

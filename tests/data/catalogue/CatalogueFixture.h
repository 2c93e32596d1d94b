#pragma once
// A copy of the shipped tables and texts in a scratch folder, so a test can
// break one file and see what the check says about it.
#include "platform/assets/AssetSource.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace cataloguetest {

class CatalogueCopy {
public:
    // The tables and texts alone, or with `everything` every asset (pictures, fonts, sounds).
    explicit CatalogueCopy(bool everything = false);
    ~CatalogueCopy();

    // Rewrites one file (a path below the assets folder, "data/StaticShop.json").
    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit);
    void Remove(const std::string& file);
    const platform::AssetSource& Source();

private:
    void WriteIndex();

    std::filesystem::path root_;
    platform::AssetSource source_;
};

std::string ShippedText(const std::string& file);

}  // namespace cataloguetest

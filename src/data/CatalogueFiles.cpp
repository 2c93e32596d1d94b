/*
 * Loads the design tables and the language files through an asset source and returns the faults
 * found on the way. Reader turns a file that is absent, unreadable or malformed into one fault and
 * an empty optional, so the remaining reads go on. What did load is then passed to
 * DataStatic::CheckRunTables and to CheckCatalogue, whose faults come last in the list.
 */
#include "data/CatalogueFiles.h"

#include "data/CatalogueCheck.h"
#include "data/DataStatic.h"
#include "data/DesignDataError.h"
#include "data/SceneData.h"

#include <optional>

namespace Tamri {
namespace {

// Holds references, so its const methods can still append to faults, and both objects must outlive
// the Reader.
struct Reader {
    const platform::AssetSource& source;
    std::vector<std::string>& faults;

    std::optional<std::string> Text(const std::string& address) const {
        auto path = source.Resolve(address);
        auto text = path ? source.ReadText(*path) : std::nullopt;
        if (!text) faults.push_back(address + ": the asset could not be loaded");
        return text;
    }

    template <class Table>
    std::optional<Table> Read(const std::string& address) const {
        auto text = Text(address);
        if (!text) return std::nullopt;
        try {
            return Table::FromJson(*text);
        } catch (const DesignDataError& e) {
            faults.push_back(e.what());
            return std::nullopt;
        }
    }
};

template <class T>
const T* Pointer(const std::optional<T>& value) {
    // Points into the optional itself, so the optional must outlive the pointer. The ones passed
    // here are locals of CheckCatalogueFiles and last through its CheckCatalogue call.
    return value ? &*value : nullptr;
}

}  // namespace

std::vector<std::string> CheckCatalogueFiles(const platform::AssetSource& source,
                                             const std::function<bool(std::string_view)>& hasAsset) {
    std::vector<std::string> faults;
    const Reader read{source, faults};
    const auto init = read.Read<GameInitData>("GameInitData");
    const auto promotion = read.Read<CrossPromotionData>("CrossPromotionData");
    const auto base = read.Read<::RestaurantBaseData>("RestaurantBaseData");
    const auto stage = read.Read<::StaticStage>("StaticStage");
    const auto group = read.Read<::StaticGroup>("StaticGroup");
    const auto shop = read.Read<::StaticShop>("StaticShop");
    const auto upgrade = read.Read<::StaticUpgrade>("StaticUpgrade");
    const auto achievement = read.Read<::StaticAchievement>("StaticAchievement");
    const auto rewardBox = read.Read<::StaticRewardBox>("StaticRewardBox");
    const auto scenes = read.Read<SceneData>("SceneData");
    // Needs both tables, and adds at most one fault, since the exception ends the check.
    if (stage && group) {
        try {
            DataStatic::CheckRunTables(*stage, *group);
        } catch (const DesignDataError& e) {
            faults.push_back(e.what());
        }
    }
    LocalizationTable texts;
    for (const auto& language : LocalizationTable::ShippedLanguages()) {
        const std::string address = LocalizationTable::Address(language);
        // A language file that cannot be read is not added to texts, so CheckTexts reports that
        // language as missing as well.
        if (auto text = read.Text(address)) {
            try {
                texts.AddLanguage(*text, address);
            } catch (const DesignDataError& e) {
                faults.push_back(e.what());
            }
        }
    }
    // Texts is set even when no language loaded, so the text checks run whatever failed above.
    auto more = CheckCatalogue({.InitData = Pointer(init),
                                .CrossPromotion = Pointer(promotion),
                                .Scenes = Pointer(scenes),
                                .Shop = Pointer(shop),
                                .Upgrade = Pointer(upgrade),
                                .Achievement = Pointer(achievement),
                                .RewardBox = Pointer(rewardBox),
                                .Texts = &texts,
                                .HasAsset = hasAsset});
    faults.insert(faults.end(), more.begin(), more.end());
    return faults;
}

}  // namespace Tamri

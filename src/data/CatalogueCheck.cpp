/*
 * Checks the loaded design tables row by row and against one another, gathering each broken rule
 * as a line of text instead of stopping at the first. CheckCatalogue hands one fault list to a
 * check per table, and those pass it on to CheckKey and CheckAsset for texts and assets. The
 * per-table checks dereference their own table without a test, so CheckCatalogue must guard each
 * call. The two helpers guard themselves, because a table can be checked without texts or an asset
 * lookup.
 */
#include "data/CatalogueCheck.h"

#include "data/Const.h"
#include "data/DesignDataError.h"
#include "data/Helper.h"
#include "data/TextKeys.h"

#include <algorithm>
#include <map>
#include <set>

namespace Tamri {
namespace {

using Faults = std::vector<std::string>;

std::string RowName(std::string_view table, size_t index) {
    return std::string(table) + " row " + std::to_string(index + 1);
}

void CheckKey(const CatalogueTables& tables, Faults& faults, const std::string& where, const std::string& key) {
    // Rows can be checked with no texts loaded; then nothing is said about the key, not even that
    // it is empty.
    if (!tables.Texts) return;
    // An empty key gives one fault and returns, rather than going on to give one for each
    // language.
    if (key.empty()) {
        faults.push_back(where + ": the text key is empty");
        return;
    }
    for (const auto& language : tables.Texts->LanguagesWithout(key)) {
        faults.push_back(where + ": the text key '" + key + "' has no " + language + " translation");
    }
}

void CheckAsset(const CatalogueTables& tables, Faults& faults, const std::string& where, const std::string& address) {
    // The test for an unset function must come first: calling an empty std::function throws
    // std::bad_function_call.
    if (tables.HasAsset && !tables.HasAsset(address)) {
        faults.push_back(where + ": no asset at the address '" + address + "'");
    }
}

// Reports everything wrong with one row: the catch below turns an unknown prefix into a fault, so
// the stand, text and asset checks still run for that row.
void CheckShopRow(const CatalogueTables& tables, Faults& faults, size_t i, const StaticShopData& row) {
    const std::string where = RowName("StaticShop", i) + " (" + row.itemid + ")";
    try {
        const ItemType slot = Helper::GetItemTypeFromId(row.itemid);
        if (slot != row.itemtype) {
            faults.push_back(where + ": the id's prefix names the slot " + EnumName(slot) + " but itemtype is " +
                             EnumName(row.itemtype));
        }
    } catch (const std::invalid_argument&) {
        // substr(0, 2) accepts an id shorter than two characters, even an empty one, so building
        // this message cannot throw std::out_of_range.
        faults.push_back(where + ": the id's prefix '" + row.itemid.substr(0, 2) + "' names no slot");
    }
    // Goes by the declared itemtype, not by the slot read from the id, so a row whose prefix is
    // wrong is still held to the dish list.
    if (Helper::IsFoodStandItem(row.itemtype)) {
        const bool known = std::ranges::any_of(Const::FoodItemDictionary,
                                               [&row](const auto& entry) { return entry.second == row.itemid; });
        if (!known) faults.push_back(where + ": a stand item must be one of the six dishes' ids SN01 ... SI03");
    }
    CheckKey(tables, faults, where, row.name);
    CheckAsset(tables, faults, where, row.itemid + "_Sprite");
    CheckAsset(tables, faults, where, row.itemid + "_Mesh");
}

void CheckShop(const CatalogueTables& tables, Faults& faults) {
    const auto& rows = tables.Shop->dataArray;
    std::map<ItemType, int> freeItems;
    for (size_t i = 0; i < rows.size(); ++i) {
        CheckShopRow(tables, faults, i, rows[i]);
        if (rows[i].price == 0) ++freeItems[rows[i].itemtype];
    }
    // Walks the enum instead of the map, so a slot with no free row is seen too: operator[]
    // creates its count as 0, which fails the test.
    for (const auto& [slot, name] : EnumValues<ItemType>()) {
        // A new profile owns and equips the free item of every slot: none
        // leaves the slot bare, two leave it undecided.
        if (freeItems[slot] != 1) {
            faults.push_back("StaticShop: the slot " + std::string(name) + " has " + std::to_string(freeItems[slot]) +
                             " free items; exactly one is needed (a new profile equips it)");
        }
    }
    // The other direction of the stand test in CheckShopRow: there a stand row must carry a dish's
    // id, here each dish's id must have a row.
    for (const auto& [food, id] : Const::FoodItemDictionary) {
        if (!tables.Shop->Find(id)) {
            faults.push_back("StaticShop: no row for the stand item " + std::string(id) + " (" + EnumName(food) + ")");
        }
    }
}

void CheckUpgradeKind(const CatalogueTables& tables, Faults& faults, BlueprintType type) {
    const auto& rows = tables.Upgrade->dataArray;
    const bool levelled = std::ranges::find(Const::UpgradeTypes, type) != Const::UpgradeTypes.end();
    const std::string kind = "StaticUpgrade " + EnumName(type);
    std::map<std::int32_t, size_t> rowOfLevel;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (row.blueprinttype != type) continue;
        const std::string where =
            RowName("StaticUpgrade", i) + " (" + EnumName(type) + " level " + std::to_string(row.level) + ")";
        if (row.isupgrade != levelled) {
            faults.push_back(where + ": isupgrade must be " +
                             (levelled ? "true (a levelled kind)" : "false (a kind bought once)"));
        }
        // emplace leaves an existing entry alone, so the map keeps the first row of a level. If
        // rows 3 and 5 both hold level 2, the fault is on row 5 and names row 3.
        if (auto [it, added] = rowOfLevel.emplace(row.level, i + 1); !added) {
            faults.push_back(where + ": the level already has row " + std::to_string(it->second));
        }
        if (type == BlueprintType::Life && row.multiplier < 1)
            faults.push_back(where + ": a Life level must give at least 1 life");
        if (type == BlueprintType::Food && row.multiplier <= 0)
            faults.push_back(where + ": a Food multiplier must be above 0");
        CheckKey(tables, faults, where, row.name);
        CheckKey(tables, faults, where, row.description);
    }
    // The return is needed: rbegin() below must not be dereferenced on an empty map.
    if (rowOfLevel.empty()) {
        faults.push_back(kind + ": the kind has no row");
        return;
    }
    // Counts distinct levels, not rows; a second row with the same level was already reported in
    // the loop.
    if (!levelled && rowOfLevel.size() != 1) faults.push_back(kind + ": a kind bought once has exactly one row");
    // The map is ordered by level, so its last key is the highest. With levels 1, 2 and 4, max is
    // 4 and the loop reports level 3. A kind bought once whose single row has level 2 is reported
    // for the missing level 1.
    const std::int32_t max = rowOfLevel.rbegin()->first;
    for (std::int32_t level = 1; level <= max; ++level) {
        if (!rowOfLevel.contains(level)) {
            faults.push_back(kind + ": level " + std::to_string(level) + " is missing (levels run 1 ... " +
                             std::to_string(max) + " without gaps)");
        }
    }
    CheckAsset(tables, faults, kind, "Upgrade_" + EnumName(type));
    CheckAsset(tables, faults, kind, "Blueprint_" + EnumName(type));
}

void CheckUpgrade(const CatalogueTables& tables, Faults& faults) {
    for (const auto& [type, name] : EnumValues<BlueprintType>()) CheckUpgradeKind(tables, faults, type);
    // Freeze is every new player's power-up until another is bought.
    for (size_t i = 0; i < tables.Upgrade->dataArray.size(); ++i) {
        const auto& row = tables.Upgrade->dataArray[i];
        if (row.blueprinttype == BlueprintType::Freeze && (row.price != 0 || row.amount != 0)) {
            faults.push_back(RowName("StaticUpgrade", i) +
                             " (Freeze): Freeze is owned by every new player, so its "
                             "price and amount must be 0");
        }
    }
}

void CheckAchievement(const CatalogueTables& tables, Faults& faults) {
    const auto& rows = tables.Achievement->dataArray;
    std::map<AchievementName, size_t> rowOfName;
    int dailyAlways = 0;
    int special = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::string where = RowName("StaticAchievement", i) + " (" + EnumName(row.achievementname) + ")";
        if (auto [it, added] = rowOfName.emplace(row.achievementname, i + 1); !added) {
            faults.push_back(where + ": the achievement already has row " + std::to_string(it->second));
        }
        // These two are left out of the daily count, since a player may lack the power-ups behind
        // them. Six Normal rows that include one of each give dailyAlways 4, which is below 5 and
        // a fault.
        const bool filtered =
            row.achievementname == AchievementName::LuckyDay || row.achievementname == AchievementName::PatientCustomer;
        if (row.achievementtype == AchievementType::Normal && !filtered) ++dailyAlways;
        if (row.achievementtype == AchievementType::Special) ++special;
        CheckKey(tables, faults, where, row.description);
    }
    // Walks the enum, not the rows, to find names that have no row; the picture of such a name is
    // checked all the same.
    for (const auto& [name, text] : EnumValues<AchievementName>()) {
        if (!rowOfName.contains(name)) faults.push_back("StaticAchievement: no row for " + std::string(text));
        CheckAsset(tables, faults, "StaticAchievement " + std::string(text), "Achievement_" + std::string(text));
    }
    // A player without the bought power-ups still gets five dailies.
    if (dailyAlways < 5) {
        faults.push_back("StaticAchievement: only " + std::to_string(dailyAlways) +
                         " Normal rows besides LuckyDay and PatientCustomer; five dailies need at least 5");
    }
    if (special == 0) faults.push_back("StaticAchievement: no Special row for the special slot");
}

void CheckInitData(const CatalogueTables& tables, Faults& faults) {
    const auto& sections = tables.InitData->TutorialSectionStep;
    if (sections.size() != 4) {
        faults.push_back("GameInitData: TutorialSectionStep holds " + std::to_string(sections.size()) +
                         " sections; the tutorial has four (2 to 5)");
    }
    for (const auto& [sound, name] : EnumValues<Enum::Sound>()) {
        CheckAsset(tables, faults, "GameInitData sound " + std::string(name), std::string(name));
    }
}

void CheckCrossPromotion(const CatalogueTables& tables, Faults& faults) {
    const auto& entries = tables.CrossPromotion->Data;
    // The popup and the interstitial need an entry to show, on a TV too.
    if (entries.empty()) faults.push_back("CrossPromotionData: the list is empty");
    // none_of is true for an empty range, so an empty list reports this fault as well as the one
    // above.
    if (std::ranges::none_of(entries, &CrossPromotion::HasAndroidTv)) {
        faults.push_back("CrossPromotionData: no game is offered on Android TV");
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        CheckAsset(tables, faults, "CrossPromotionData entry " + std::to_string(i + 1),
                   "CrossPromotion_" + EnumName(entries[i].Game));
    }
}

void CheckScenes(const CatalogueTables& tables, Faults& faults) {
    for (const auto& [scene, name] : EnumValues<Enum::Scene>()) {
        if (!tables.Scenes->Dictionary.contains(scene))
            faults.push_back("SceneData: no entry for the scene " + std::string(name));
    }
}

void CheckTexts(const CatalogueTables& tables, Faults& faults) {
    for (const auto& language : LocalizationTable::ShippedLanguages()) {
        if (!tables.Texts->HasLanguage(language))
            faults.push_back("Localization: the language " + language + " is missing");
    }
    for (const auto& key : tables.Texts->AllKeys()) {
        for (const auto& language : tables.Texts->LanguagesWithout(key)) {
            faults.push_back("Localization " + language + ": the key '" + key + "' is missing");
        }
    }
    // Looks in English alone; a translation missing in another language is left to the loop above.
    const auto checkFixed = [&](const std::string& key) {
        if (!tables.Texts->Find("English", key))
            faults.push_back("Localization: the game's key '" + key + "' is missing");
    };
    for (const auto key : TextKeys::Fixed) checkFixed(std::string(key));
    for (const auto key : TextKeys::InfoPopups) {
        checkFixed("PopupTitle/" + std::string(key));
        checkFixed("Popup/" + std::string(key));
    }
}

// These addresses are built from enum names alone, so a new enum value asks for new assets: a food
// needs one sprite plus one asset per FoodDirection value.
void CheckEnumAssets(const CatalogueTables& tables, Faults& faults) {
    for (const auto& [font, name] : EnumValues<Enum::Font>()) CheckAsset(tables, faults, "Fonts", std::string(name));
    for (const auto& [icon, name] : EnumValues<Enum::Icon>()) {
        CheckAsset(tables, faults, "Icons", "Icon_" + std::string(name));
    }
    for (const auto& [food, name] : EnumValues<Enum::Food>()) {
        CheckAsset(tables, faults, "Foods", std::string(name) + "_Sprite");
        for (const auto& [side, sideName] : EnumValues<Enum::FoodDirection>()) {
            CheckAsset(tables, faults, "Foods", std::string(name) + "_" + std::string(sideName));
        }
    }
}

}  // namespace

// The call order is the order of the faults in the result. A null table skips its own check only:
// with Shop null the upgrade rows are still checked.
std::vector<std::string> CheckCatalogue(const CatalogueTables& tables) {
    Faults faults;
    if (tables.Shop) CheckShop(tables, faults);
    if (tables.Upgrade) CheckUpgrade(tables, faults);
    if (tables.Achievement) CheckAchievement(tables, faults);
    if (tables.InitData) CheckInitData(tables, faults);
    if (tables.CrossPromotion) CheckCrossPromotion(tables, faults);
    if (tables.Scenes) CheckScenes(tables, faults);
    if (tables.Texts) CheckTexts(tables, faults);
    if (tables.HasAsset) CheckEnumAssets(tables, faults);
    return faults;
}

void ThrowIfFaulty(const std::vector<std::string>& faults) {
    if (faults.empty()) return;
    std::string message;
    // The line break goes in front of each fault but the first, so the message neither starts nor
    // ends with an empty line.
    for (const auto& fault : faults) message += (message.empty() ? "" : "\n") + fault;
    throw DesignDataError(message);
}

}  // namespace Tamri

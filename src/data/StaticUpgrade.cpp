/*
 * Loads the upgrade table and answers which row a profile buys next and how high a kind goes. Both
 * questions first collect the rows of one kind through RowsOf, which throws when there are none.
 * NextPurchase returns a reference into dataArray, so the table must outlive its use and stay
 * unchanged meanwhile.
 */
#include "data/StaticUpgrade.h"

#include "data/DesignReader.h"

#include <algorithm>

namespace {

using Tamri::DesignDataError;
using Tamri::DesignReader;

// Collects pointers in table order, so front() is the kind's first row. The result is never empty,
// which HighestLevel relies on.
std::vector<const StaticUpgradeData*> RowsOf(const StaticUpgrade& table, BlueprintType type) {
    std::vector<const StaticUpgradeData*> rows;
    for (const auto& row : table.dataArray) {
        if (row.blueprinttype == type) rows.push_back(&row);
    }
    if (rows.empty()) throw DesignDataError("StaticUpgrade: no row for " + Tamri::EnumNameOrNumber(type));
    return rows;
}

// The list must not be empty, since the result of max_element is dereferenced unchecked.
std::int32_t HighestLevel(const std::vector<const StaticUpgradeData*>& rows) {
    return (*std::ranges::max_element(rows, {}, &StaticUpgradeData::level))->level;
}

}  // namespace

const StaticUpgradeData& StaticUpgrade::NextPurchase(BlueprintType type, std::int32_t level) const {
    const auto rows = RowsOf(*this, type);
    // The first row alone decides whether the whole kind counts as levelled.
    if (!rows.front()->isupgrade) return *rows.front();
    const std::int32_t max = HighestLevel(rows);
    // With a top level of 5, level 2 gives 3, level 5 gives 5 again and level -3 gives 1. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
    const std::int32_t target = std::clamp(level + 1, 1, std::max(max, 1));
    for (const auto* row : rows) {
        if (row->level == target) return *row;
    }
    throw DesignDataError("StaticUpgrade: no row for " + Tamri::EnumName(type) + " level " + std::to_string(target));
}

std::int32_t StaticUpgrade::MaxLevel(BlueprintType type) const { return HighestLevel(RowsOf(*this, type)); }

StaticUpgrade StaticUpgrade::FromJson(std::string_view text) {
    const auto json = DesignReader::Parse(text, "StaticUpgrade");
    const DesignReader table("StaticUpgrade", json);
    StaticUpgrade upgrade;
    upgrade.SheetName = table.Text("SheetName", "");
    upgrade.WorksheetName = table.Text("WorksheetName", "");
    const auto& rows = table.Array("dataArray");
    for (size_t i = 0; i < rows.size(); ++i) {
        const DesignReader row("StaticUpgrade row " + std::to_string(i + 1), rows[i]);
        StaticUpgradeData data;
        data.isupgrade = row.Bool("isupgrade");
        data.blueprinttype = row.Enumeration<BlueprintType>("blueprinttype");
        data.level = row.Int("level");
        data.amount = row.Int("amount");
        data.price = row.Int("price");
        data.multiplier = row.Float("multiplier");
        data.name = row.Text("name", "");
        data.description = row.Text("description", "");
        // NextPurchase never looks for a level below 1, so a levelled row below that could not be
        // bought.
        if (data.level < 1) row.Fail("level must be at least 1");
        if (data.amount < 0) row.Fail("amount must not be negative");
        if (data.price < 0) row.Fail("price must not be negative");
        upgrade.dataArray.push_back(std::move(data));
    }
    return upgrade;
}

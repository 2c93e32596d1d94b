/*
 * Builds the shop table from JSON text and finds items by their id. Each row is checked alone
 * before it is stored, so two rows with the same itemid both load and Find only ever reaches the
 * earlier one.
 */
#include "data/StaticShop.h"

#include "data/DesignReader.h"

StaticShop StaticShop::FromJson(std::string_view text) {
    using Tamri::DesignReader;
    const auto json = DesignReader::Parse(text, "StaticShop");
    const DesignReader table("StaticShop", json);
    StaticShop shop;
    shop.SheetName = table.Text("SheetName", "");
    shop.WorksheetName = table.Text("WorksheetName", "");
    const auto& rows = table.Array("dataArray");
    for (size_t i = 0; i < rows.size(); ++i) {
        const DesignReader row("StaticShop row " + std::to_string(i + 1), rows[i]);
        StaticShopData data;
        data.itemid = row.Text("itemid", "");
        data.itemtype = row.Enumeration<ItemType>("itemtype");
        data.name = row.Text("name", "");
        data.price = row.Int("price");
        // Text is given an empty fallback above, so this one test covers both a missing and an
        // empty id.
        if (data.itemid.empty()) row.Fail("itemid is missing or empty");
        if (data.price < 0) row.Fail("price must not be negative");
        shop.dataArray.push_back(std::move(data));
    }
    return shop;
}

// The pointer leads into dataArray and must not outlive it or a change to it.
const StaticShopData* StaticShop::Find(std::string_view itemid) const {
    for (const auto& row : dataArray) {
        if (row.itemid == itemid) return &row;
    }
    return nullptr;
}

/*
 * Turns the cross-promotion asset into adverts and filters them in two steps. FromJson fills Data
 * alone, so Initialize must run next to build Dict, which GetCrossPromotionDataList reads. The
 * game's own entry is dropped once, in Initialize, while the TV filter is applied at each call.
 */
#include "data/CrossPromotionData.h"

#include "data/DesignReader.h"

namespace Tamri {

void CrossPromotionData::Initialize(std::string_view ownIdentifier) {
    Dict.clear();
    for (const auto& entry : Data) {
        if (entry.Identifier != ownIdentifier) Dict[entry.Game] = entry;
    }
}

std::vector<CrossPromotion> CrossPromotionData::GetCrossPromotionDataList(bool isAndroidTv) const {
    std::vector<CrossPromotion> list;
    // Dict is sorted by PromotedGame value, so the list comes out in that order, whatever the
    // order in the asset.
    for (const auto& [game, entry] : Dict) {
        if (!isAndroidTv || entry.HasAndroidTv) list.push_back(entry);
    }
    return list;
}

CrossPromotionData CrossPromotionData::FromJson(std::string_view text) {
    const auto json = DesignReader::Parse(text, "CrossPromotionData");
    // The reader keeps a reference into json, which therefore has to stay alive as long as the
    // readers made from it.
    const DesignReader asset("CrossPromotionData", json);
    CrossPromotionData data;
    const auto& entries = asset.Array("Data");
    for (size_t i = 0; i < entries.size(); ++i) {
        const DesignReader entry("CrossPromotionData entry " + std::to_string(i + 1), entries[i]);
        CrossPromotion promotion;
        promotion.Game = entry.Enumeration<PromotedGame>("Game");
        promotion.Identifier = entry.Text("Identifier", "");
        promotion.HasAndroidTv = entry.Bool("HasAndroidTv");
        if (promotion.Identifier.empty()) entry.Fail("Identifier is missing or empty");
        data.Data.push_back(std::move(promotion));
    }
    return data;
}

}  // namespace Tamri

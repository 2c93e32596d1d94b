#pragma once
// The maker's other games that the game advertises between runs: the design
// asset "CrossPromotionData". Initialize keeps the entries that can be shown
// (never this game itself); the list for a TV keeps only games offered there.
#include "data/EnumNames.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tamri {

// The maker's games; a value's name is also its advert's animation trigger,
// its icon's address ("CrossPromotion_{0}") and its analytics value.
enum class PromotedGame : std::int32_t { BaksoRush = 0, KiteFestival = 1, OjekDash = 2, BatikMatch = 3 };

template <>
struct EnumNameTable<PromotedGame> {
    static constexpr std::array<std::pair<PromotedGame, std::string_view>, 4> Entries{
        {{PromotedGame::BaksoRush, "BaksoRush"},
         {PromotedGame::KiteFestival, "KiteFestival"},
         {PromotedGame::OjekDash, "OjekDash"},
         {PromotedGame::BatikMatch, "BatikMatch"}}};
};

struct CrossPromotion {
    PromotedGame Game = PromotedGame::BaksoRush;
    std::string Identifier;  // the store package identifier
    bool HasAndroidTv = false;
};

class CrossPromotionData {
public:
    std::vector<CrossPromotion> Data;
    std::map<PromotedGame, CrossPromotion> Dict;

    // Builds Dict from Data in order, leaving out the entry whose identifier
    // is this application's own; a later entry for a game replaces an earlier.
    void Initialize(std::string_view ownIdentifier);
    // The entries of Dict; on a TV only those offered there.
    std::vector<CrossPromotion> GetCrossPromotionDataList(bool isAndroidTv) const;

    // Reads the asset; an entry needs a game and an identifier. Throws
    // DesignDataError naming the entry.
    static CrossPromotionData FromJson(std::string_view text);
};

}  // namespace Tamri

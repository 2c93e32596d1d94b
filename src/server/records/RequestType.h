#pragma once
// The request types of the game-manager protocol (an area and an action
// joined by a point) and of the content server's form.
#include <algorithm>
#include <array>
#include <string_view>

namespace Tamri::RequestType {

inline constexpr std::string_view LOGIN = "auth.login";
inline constexpr std::string_view REFRESH_TOKEN = "auth.refresh_token";
inline constexpr std::string_view GET_TIME = "utility.get_time";
inline constexpr std::string_view GET_USER_PROFILE = "user.get_user_profile";
inline constexpr std::string_view SET_USER_PROFILE = "user.set_user_profile";
inline constexpr std::string_view GET_ACHIEVEMENT = "user.get_achievement";
inline constexpr std::string_view REVEAL_SPECIAL_ACHIEVEMENT = "user.reveal_special_achievement";
inline constexpr std::string_view CHANGE_INVENTORY = "user.change_inventory";
inline constexpr std::string_view CALCULATE_GAME = "transaction.calculate_game";
inline constexpr std::string_view DOUBLE_COIN = "transaction.double_coin";
inline constexpr std::string_view CLAIM_ACHIEVEMENT = "transaction.claim_achievement";
inline constexpr std::string_view BUY_ITEM = "transaction.buy_item";
inline constexpr std::string_view BUY_UPGRADE = "transaction.buy_upgrade";
inline constexpr std::string_view OPEN_REWARDBOX = "transaction.open_rewardbox";
inline constexpr std::string_view TAMRI_POLICY = "get_privacy";

// Types that make no sense without a player id; the channel refuses them
// before anything is sent.
inline constexpr std::array<std::string_view, 8> REQUEST_CHECK_ID{SET_USER_PROFILE, GET_USER_PROFILE,  CALCULATE_GAME,
                                                                  DOUBLE_COIN,      CLAIM_ACHIEVEMENT, BUY_ITEM,
                                                                  BUY_UPGRADE,      OPEN_REWARDBOX};

inline bool NeedsPlayerId(std::string_view type) {
    return std::find(REQUEST_CHECK_ID.begin(), REQUEST_CHECK_ID.end(), type) != REQUEST_CHECK_ID.end();
}

}  // namespace Tamri::RequestType

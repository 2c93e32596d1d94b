/*
 * Holds two compile-time lists of localisation keys that must be read differently. An entry of
 * InfoPopups is a stem that stands for two keys, so its 13 entries mean 26 translations, while an
 * entry of Fixed is a whole key. The array sizes are written out and must change together with the
 * entries: one entry too many does not compile, but one too few compiles and leaves an empty key
 * at the end. The views point at string literals, which live as long as the program.
 */
#pragma once
// The localisation keys the game's code asks for by name (popups, formats,
// consent, cross-promotion). The catalogue check makes sure each has a
// translation; the keys the tables name are checked with their tables.
#include <array>
#include <string_view>

namespace Tamri::TextKeys {

// The information popup shows "PopupTitle/" + K as its title and "Popup/" + K as its text.
inline constexpr std::array<std::string_view, 13> InfoPopups{
    "SomeFeatureDisable",       "NoConnection",         "RequestError",         "AuthServerFailed",
    "RewardBoxLimit",           "UserDoesntHaveItem",   "NoPlayServices",       "Shop/NotEnoughMoney",
    "Shop/AlreadyPurchased",    "Shop/NotValidUpgrade", "Achievement/Unfinish", "Achievement/AlreadyRedeem",
    "Achievement/AlreadyReveal"};

// These keys are used as they stand, with no prefix added. That is why "Ads/NoFill" is listed
// three times: bare, as a popup title and as a popup text. "Popup/RequestError" is also what the
// stem "RequestError" in InfoPopups yields, so a walk over both lists meets that key twice. The
// cross-promotion keys form a grid of four kinds by three numbers; a fourth number would need four
// more entries and a size of 39.
inline constexpr std::array<std::string_view, 35> Fixed{"Popup/Ok",
                                                        "Popup/Yes",
                                                        "Popup/No",
                                                        "Popup/YouGet",
                                                        "Popup/Retry",
                                                        "Popup/ExitGame",
                                                        "Popup/CheckUpgrade",
                                                        "Popup/BuyQuestion",
                                                        "Popup/NoConnectionGameOver",
                                                        "Popup/RequestError",
                                                        "Ads/NoFill",
                                                        "PopupTitle/Ads/NoFill",
                                                        "Popup/Ads/NoFill",
                                                        "Game/Hours",
                                                        "Game/Minutes",
                                                        "Game/Seconds",
                                                        "Consent/AskConsent",
                                                        "Consent/OptOutQuestion",
                                                        "CrossPromotion/Title/1",
                                                        "CrossPromotion/Title/2",
                                                        "CrossPromotion/Title/3",
                                                        "CrossPromotion/Full/1",
                                                        "CrossPromotion/Full/2",
                                                        "CrossPromotion/Full/3",
                                                        "CrossPromotion/Button/1",
                                                        "CrossPromotion/Button/2",
                                                        "CrossPromotion/Button/3",
                                                        "CrossPromotion/Short/1",
                                                        "CrossPromotion/Short/2",
                                                        "CrossPromotion/Short/3",
                                                        "GameOver/Score",
                                                        "GameOver/HighScore",
                                                        "GameOver/DoubleCoin",
                                                        "GameOver/MainMenu",
                                                        "GameOver/PlayAgain"};

}  // namespace Tamri::TextKeys

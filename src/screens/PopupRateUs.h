#pragma once
// The question that asks the player, every few finished games, to rate the
// game in the store. Asked when the camera is back at the main menu; once
// the player has rated, never again. On a TV the count restarts without the
// question (a remote cannot rate in the store).
#include "app/PopupBase.h"

namespace Tamri {

class FocusGroup;

class PopupRateUs : public PopupBase {
public:
    static constexpr const char* STORE_ADDRESS = "market://details?id=";

    FocusGroup* Selectors = nullptr;
    bool IsAndroidTv = false;

    void CheckShow();
    void RateUs();
    void Close();
};

}  // namespace Tamri

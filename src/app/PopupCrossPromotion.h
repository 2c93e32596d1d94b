#pragma once
// The advert for one of the maker's other games, between a paying result
// and its popup: a picture of the game, one of three wordings, a button that
// opens its store page, a close button and a "not today" switch that keeps
// it away until the next calendar day. Entries for a TV player are only the
// games offered on a TV.
#include "app/PopupBase.h"
#include "data/CrossPromotionData.h"
#include "server/records/DateTime.h"

#include <functional>

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace Tamri {

class PopupCrossPromotion : public PopupBase {
public:
    platform::ui::Text* TitleText = nullptr;
    platform::ui::Text* InfoText = nullptr;
    platform::ui::Text* ButtonText = nullptr;
    platform::ui::Image* AdsPicture = nullptr;
    // The "not today" switch, a button for the remote; ShowToggleMark shows it on.
    platform::ui::Button* ShowToggle = nullptr;
    platform::ui::Image* ShowToggleMark = nullptr;

    // Shows the advert, or runs callback at once when it is kept away today
    // or no game can be offered here.
    void Show(std::function<void()> callback);
    void Close();
    void PlayGame();
    void DoToggle();

    bool IsToggleOn() const { return toggleOn_; }
    const CrossPromotion& Shown() const { return data_; }
    // Whether a "not today" stored at shown keeps the popup away at now (both local calendar days).
    static bool IsSuppressed(DateTime shown, DateTime now);

private:
    void SetToggle(bool isOn);

    CrossPromotion data_;
    std::function<void()> callback_;
    bool toggleOn_ = false;
};

}  // namespace Tamri

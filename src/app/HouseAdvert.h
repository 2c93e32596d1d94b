#pragma once
// The desktop's advert: the house's own full-screen video stand-in, drawn
// over everything with the seconds left counting down. An interstitial can
// be skipped at once ("HouseAdvert/SkipButton", or OK on a remote); a
// rewarded one plays to its end. While one plays the popups' back key rests. It is the advertising service's presenter
// (platform::Advertising::SetPresenter) and reports how the advert ended.
#include "platform/core/Component.h"
#include "platform/services/Advertising.h"

#include <functional>
#include <string>

namespace platform {
class GameObject;
}  // namespace platform
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace Tamri {

class HouseAdvert : public platform::Component {
public:
    static constexpr float SECONDS = 5.0f;

    // Built hidden under parent, and made the advertising service's presenter.
    static HouseAdvert& Build(platform::GameObject& parent);

    platform::ui::Text* CountdownText = nullptr;
    platform::ui::Button* SkipButton = nullptr;

    void Play(const std::string& placement, std::function<void(platform::Advertising::ShowResult)> ended);
    void Skip();
    bool IsPlaying() const { return static_cast<bool>(ended_); }
    static bool IsAnyPlaying();

protected:
    void Update() override;

private:
    void End(platform::Advertising::ShowResult result);

    std::function<void(platform::Advertising::ShowResult)> ended_;
    float secondsLeft_ = 0;
    static inline int playing_ = 0;
};

}  // namespace Tamri

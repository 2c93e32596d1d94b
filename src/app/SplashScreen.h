#pragma once
// The first scene: the background fades in, then the logo; both stay a
// moment and fade out together; then the Firebase check runs and, whatever
// it answers, the game scene is loaded.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform::ui {
class Image;
}

namespace Tamri {

class SplashScreen : public platform::Component {
public:
    platform::ui::Image* Background = nullptr;
    platform::ui::Image* Logo = nullptr;
    float BackgroundFadeInDuration = 1.0f;
    float LogoFadeInDuration = 1.5f;
    float ShowDuration = 1.5f;
    float FadeOutDuration = 1.0f;

    bool IsCheckingFirebase() const { return checking_; }

protected:
    void Start() override;

private:
    platform::Routine Sequence();
    void OnFirebaseChecked(int status);

    bool checking_ = false;
};

}  // namespace Tamri

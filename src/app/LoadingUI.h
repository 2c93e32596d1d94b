#pragma once
// The loading screen of the start-up. Its bar fills at its own pace (all of
// it in MinimumShowSeconds at the least) but never past MaxProgress, the
// ceiling the start-up steps raise as they finish; once the bar is full (the
// ceiling reached 1) it runs its completion and hides.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <functional>

namespace platform {
class GameObject;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace Tamri {

class LoadingUI : public platform::Component {
public:
    float MinimumShowSeconds = 2.0f;
    platform::ui::Image* Slider = nullptr;
    platform::ui::Text* ProgressText = nullptr;
    // What is shown while loading; the component itself sits above it, so
    // hiding the screen does not end the routine that hides it.
    platform::GameObject* Screen = nullptr;
    float MaxProgress = 0;

    void Initialize(std::function<void()> callback);
    float Progress() const { return progress_; }
    bool IsShown() const;

private:
    platform::Routine Fill();

    float progress_ = 0;
    std::function<void()> callback_;
    platform::RoutineHandle fill_;
};

}  // namespace Tamri

/*
 * Advances a loading bar one step a frame in a routine. Initialize resets the progress and its
 * ceiling and starts Fill, so the ceiling may be raised only after that call. Fill ends by running
 * the stored callback and hiding the screen.
 */
#include "app/LoadingUI.h"

#include "app/ScreenLog.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Tamri {

bool LoadingUI::IsShown() const { return Screen && Screen->ActiveInHierarchy(); }

void LoadingUI::Initialize(std::function<void()> callback) {
    if (Screen) Screen->SetActive(true);
    ScreenLog::Record("Loading");
    progress_ = 0;
    MaxProgress = 0;
    callback_ = std::move(callback);
    if (Slider) Slider->SetFillAmount(0);
    if (ProgressText) ProgressText->SetText(platform::Format("{0:N0} %", 0));
    // Two fills at once would both advance the same progress.
    StopRoutine(fill_);
    fill_ = StartRoutine(Fill());
}

platform::Routine LoadingUI::Fill() {
    for (;;) {
        co_await platform::NextFrame{};
        // Capped at the end: a long frame near it would step past 1 and
        // leave the bar waiting for a ceiling that never rises higher.
        const float progress = std::min(1.0f, progress_ + platform::Time::DeltaTime() / MinimumShowSeconds);
        // A step past the ceiling is dropped whole: from 0.49, a step of 0.02 waits until the
        // ceiling reaches 0.51.
        if (progress <= MaxProgress) {
            if (Slider) Slider->SetFillAmount(progress);
            if (ProgressText) ProgressText->SetText(platform::Format("{0:N0} %", progress * 100.0f));
            progress_ = progress;
        }
        if (progress_ >= 0.99f) break;
    }
    // The callback runs while the screen still covers what it sets up.
    if (auto callback = std::move(callback_)) {
        callback_ = nullptr;
        callback();
    }
    if (Screen) Screen->SetActive(false);
}

}  // namespace Tamri

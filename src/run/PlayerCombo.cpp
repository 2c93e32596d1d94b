#include "run/PlayerCombo.h"

#include "data/Const.h"
#include "data/DataStatic.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/PlayGames.h"
#include "player/DataSelf.h"
#include "run/RunSounds.h"

#include <algorithm>
#include <string>

namespace Tamri {
namespace {

const RestaurantBaseData& Base() { return DataStatic::Instance()->RestaurantBaseData; }

// A window opened in a frame that took no time (the first one) would never
// be open, so it opens with the fixed step then.
float FrameDuration() {
    const float frame = platform::Time::DeltaTime();
    return frame > 0 ? frame : platform::Time::FixedDeltaTime();
}

}  // namespace

std::int32_t PlayerCombo::CheckCombo() {
    // The badge of the last window goes first, even one still vanishing, so
    // that no badge of a closed window stays on screen.
    SetActiveCombo(false);
    if (timer_ != 0) {
        AdvanceCombo();
    } else {
        combo_ = 1;
    }
    flickering_ = false;
    timer_ = FrameDuration();
    return combo_;
}

void PlayerCombo::AdvanceCombo() {
    combo_ = std::min(combo_ + 1, Base().ComboMax);
    const std::int32_t combo = combo_;
    if (auto& achievement = DataSelf::Instance()->Achievement) {
        const auto reached = [combo](std::int32_t compare) { return compare == combo; };
        achievement->Add(AchievementName::Combo, reached, true);
        achievement->Add(AchievementName::SpecialCombo, reached, true);
    }
    if (combo_ == Base().ComboMax) {
        platform::PlayGames::Current().ReportProgress(Const::ACHIEVEMENT_X8_COMBO(), 100, [](bool success) {
            platform::Log::Debug(success ? "[ACHIEVEMENT] Report Progress:True" : "[ACHIEVEMENT] Report Progress:False");
        });
    }
    SetActiveCombo(true);
    StartRoutine(ShowNextFrame());
    RunSounds::PlayOneShot(Enum::Sound::Combo);
}

// The badge has just been shown; its pop starts from the next frame's pose.
platform::Routine PlayerCombo::ShowNextFrame() {
    co_await platform::NextFrame{};
    SetTrigger("Show");
}

void PlayerCombo::SetActiveCombo(bool isActive) {
    if (combo_ < MINIMUM_COMBO) return;
    const auto index = static_cast<size_t>(combo_ - MINIMUM_COMBO);
    if (index < ComboImages.size()) ComboImages[index]->SetActive(isActive);
}

void PlayerCombo::Update() {
    if (timer_ <= 0) return;
    if (timer_ >= static_cast<float>(Base().ComboMaxSeconds)) {
        timer_ = 0;
        if (combo_ >= MINIMUM_COMBO) {
            // Without an animation the badge goes at once.
            if (Animator) {
                Animator->SetTrigger("Vanish");
            } else {
                Vanish();
            }
        }
    } else if (timer_ >= FLICKER_SECONDS && !flickering_ && combo_ >= MINIMUM_COMBO) {
        flickering_ = true;
        SetTrigger("Flicker");
    } else {
        timer_ += platform::Time::DeltaTime();
    }
}

void PlayerCombo::SetTrigger(std::string_view trigger) {
    if (Animator) Animator->SetTrigger(trigger);
}

void PlayerCombo::OnAnimationEvent(std::string_view event) {
    if (event == "Vanish") Vanish();
}

}  // namespace Tamri

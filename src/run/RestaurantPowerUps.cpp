// The run's power-ups: freezing the walking obstacle, lucky day and patient
// customers, each for its level's duration, and the one routine they share.
#include "data/Const.h"
#include "data/DataStatic.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/PlayGames.h"
#include "player/DataSelf.h"
#include "run/Group.h"
#include "run/GroupPooler.h"
#include "run/MoveObstacle.h"
#include "run/ObstaclePooler.h"
#include "run/Restaurant.h"
#include "run/RunScreen.h"
#include "run/RunSounds.h"
#include "run/RunTutorial.h"

#include <string>
#include <utility>

namespace Tamri {
namespace {

void CountPowerUp(AchievementName name) {
    if (auto& achievement = DataSelf::Instance()->Achievement) achievement->Add(name);
}

}  // namespace

void Restaurant::PowerUpFreeze() {
    EndPowerUp();
    frozenObstacle = ObstaclePooler->GetUsedObstacle();
    if (frozenObstacle) frozenObstacle->SetFreeze(true);
    CountPowerUp(AchievementName::Freeze);
    // Only the obstacle walking now is frozen, and only that one is let go. The end holds no
    // more than the room, so that its function needs no allocation.
    powerUpRoutine = StartRoutine(PowerUpRoutine(Enum::PowerUp::FreezeObstacle, [this] {
        if (MoveObstacle* obstacle = std::exchange(frozenObstacle, {}).Get()) obstacle->SetFreeze(false);
    }));
    const float shakeDelay = PowerUpDuration(Enum::PowerUp::FreezeObstacle) - Const::ANIMATION_FREZE_SHAKING;
    freezeShakingRoutine = StartRoutine(FreezeShakingRoutine(shakeDelay));
    RunTutorial::CheckTriggerStep({Enum::TutorialTrigger::FreezeObstacle});
    RunSounds::PlayClip(Enum::Sound::FreezingField);
}

void Restaurant::PowerUpLuckyDay() {
    EndPowerUp();
    if (LuckyDayEffect) {
        LuckyDayEffect->Stop(true);
        LuckyDayEffect->SetDuration(PowerUpDuration(Enum::PowerUp::LuckyDay));
        LuckyDayEffect->Play();
    }
    CountPowerUp(AchievementName::LuckyDay);
    isLuckyDay = true;
    powerUpRoutine = StartRoutine(PowerUpRoutine(Enum::PowerUp::LuckyDay, [this] {
        isLuckyDay = false;
        if (LuckyDayEffect) LuckyDayEffect->Stop();
    }));
    RunSounds::PlayClip(Enum::Sound::LuckyDay);
}

void Restaurant::PowerUpPatientCustomer() {
    EndPowerUp();
    for (Group* group : GroupPooler->GetAllUsedObjects()) group->SetFreeze(true);
    IsGroupFreeze = true;
    CountPowerUp(AchievementName::PatientCustomer);
    // Every group in use at the end is let go, those seated meanwhile included.
    powerUpRoutine = StartRoutine(PowerUpRoutine(Enum::PowerUp::PatientCustomer, [this] {
        for (Group* group : GroupPooler->GetAllUsedObjects()) group->SetFreeze(false);
        IsGroupFreeze = false;
    }));
    RunSounds::PlayClip(Enum::Sound::PatientCustomer);
}

void Restaurant::StartFreezeShaking() {
    if (MoveObstacle* obstacle = ObstaclePooler->GetUsedObstacle()) obstacle->FreezeShaking();
}

bool Restaurant::IsPowerUpRunning() const { return GetWorld().Routines().IsRunning(powerUpRoutine); }

float Restaurant::PowerUpDuration(Enum::PowerUp type) const {
    return static_cast<float>(DataStatic::Instance()->Stage().powerupdurationseconds.at(static_cast<size_t>(type)));
}

// The duration is the one of the level current when the power-up starts.
platform::Routine Restaurant::PowerUpRoutine(Enum::PowerUp type, std::function<void()> onFinish) {
    powerUpFinishAction = std::move(onFinish);
    ++Statistics.PowerUps;
    Screen->SetPowerUpBar(0);
    platform::PlayGames::Current().IncrementAchievement(Const::ACHIEVEMENT_POWERUP(), 1, [](bool success) {
        platform::Log::Debug(success ? "[ACHIEVEMENT] Increment Achievement:True"
                                    : "[ACHIEVEMENT] Increment Achievement:False");
    });
    co_await platform::WaitSeconds{PowerUpDuration(type)};
    powerUpRoutine = {};
    if (auto finish = std::exchange(powerUpFinishAction, nullptr)) finish();
}

// The shake belongs to the freeze it warns of: a freeze ended early takes it along.
platform::Routine Restaurant::FreezeShakingRoutine(float delay) {
    co_await platform::WaitSeconds{delay};
    freezeShakingRoutine = {};
    StartFreezeShaking();
}

void Restaurant::EndPowerUp() {
    StopRoutine(freezeShakingRoutine);
    StopRoutine(powerUpRoutine);
    if (auto finish = std::exchange(powerUpFinishAction, nullptr)) finish();
}

}  // namespace Tamri

/*
 * Counts the punk's arrivals and throws when the count meets the drawn index. The throw only sets
 * IsThrow; the peel is laid later, when the animation raises SpawnBanana, which also clears the
 * flag. A draw must come after Spawn has reset both numbers.
 */
#include "run/ObstaclePunk.h"

#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "run/ObstacleBanana.h"
#include "run/RunSounds.h"

namespace Tamri {

void ObstaclePunk::RegisterTasks(platform::ai::BehaviorTree& tree) {
    MoveObstacle::RegisterTasks(tree);
    tree.RegisterTask("DetermineThrowLocation", Instant([this] { DetermineThrowLocation(); }));
}

void ObstaclePunk::Spawn() {
    arrivalIndex = 0;
    throwIndex = -1;
    MoveObstacle::Spawn();
    RunSounds::PlayOneShot(Enum::Sound::PunkLaughing);
}

void ObstaclePunk::DetermineThrowLocation() { throwIndex = platform::Random::Range(0, kLastThrowIndex + 1); }

void ObstaclePunk::OnArrival() {
    // Compared before it is counted up: an index of 2 throws on the third arrival, and -1 never
    // matches.
    if (arrivalIndex++ == throwIndex) StartRoutine(ThrowRoutine());
}

platform::Routine ObstaclePunk::ThrowRoutine() {
    co_await platform::WaitSeconds{platform::Random::Range(0.0f, kMaxThrowDelaySeconds)};
    Animator->SetBool("IsThrow", true);
}

void ObstaclePunk::SpawnBanana() {
    Animator->SetBool("IsThrow", false);
    Banana->Spawn(BananaSpawnLocation->Position());
}

void ObstaclePunk::OnAnimationEvent(std::string_view event) {
    if (event == "SpawnBanana") SpawnBanana();
}

void ObstaclePunk::SetFreeze(bool isFreeze) {
    MoveObstacle::SetFreeze(isFreeze);
    if (isFreeze) Banana->SetDisable();
}

}  // namespace Tamri

/*
 * Runs the splash as one coroutine. Start makes both pictures transparent and launches Sequence,
 * which fades them in one after the other, holds, fades them out together and then asks Firebase
 * for its status. The answer arrives in OnFirebaseChecked, which loads the game scene. Either
 * picture may be null, and its fades are then skipped.
 */
#include "app/SplashScreen.h"

#include "app/SceneManager.h"
#include "app/ScreenLog.h"
#include "data/Extension.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Firebase.h"
#include "platform/ui/Image.h"

namespace Tamri {
namespace {

float Alpha(const platform::ui::Image& image) { return image.Color().a; }

}  // namespace

// Before the first frame is drawn, once the scene has wired the pictures.
void SplashScreen::Start() {
    ScreenLog::Record("Splash");
    // Sequence loops on the alpha itself, so a picture left opaque would skip its fade-in.
    if (Background) Extension::SetAlpha(*Background, 0);
    if (Logo) Extension::SetAlpha(*Logo, 0);
    StartRoutine(Sequence());
}

platform::Routine SplashScreen::Sequence() {
    while (Background && Alpha(*Background) < 1) {
        // Each frame adds its share of the duration: a frame of 0.02 s over 1.0 s adds 0.02, so
        // about 50 frames in all.
        Extension::ModifyAlpha(*Background, platform::Time::DeltaTime() / BackgroundFadeInDuration);
        co_await platform::NextFrame{};
    }
    while (Logo && Alpha(*Logo) < 1) {
        Extension::ModifyAlpha(*Logo, platform::Time::DeltaTime() / LogoFadeInDuration);
        co_await platform::NextFrame{};
    }
    co_await platform::WaitSeconds{ShowDuration};
    // Both pictures take the same step, and the loop runs until neither has any alpha left.
    while ((Background && Alpha(*Background) > 0) || (Logo && Alpha(*Logo) > 0)) {
        const float step = platform::Time::DeltaTime() / FadeOutDuration;
        if (Background) Extension::ModifyAlpha(*Background, -step);
        if (Logo) Extension::ModifyAlpha(*Logo, -step);
        co_await platform::NextFrame{};
    }
    co_await platform::NextFrame{};
    checking_ = true;
    // The status is passed on as an int, so the header needs no Firebase type.
    platform::Firebase::CheckAndFixDependenciesAsync(
        GetWorld(), [this](platform::Firebase::DependencyStatus status) { OnFirebaseChecked(static_cast<int>(status)); });
}

void SplashScreen::OnFirebaseChecked(int status) {
    const auto dependency = static_cast<platform::Firebase::DependencyStatus>(status);
    const std::string name = platform::Firebase::StatusName(dependency);
    platform::Log::Info("Firebase CheckAndFixDependenciesAsync. Result:" + name);
    if (dependency != platform::Firebase::DependencyStatus::Available) {
        platform::Log::Error(platform::Format("Could not resolve all Firebase dependencies: {0} Exception: {1}", name,
                                              "the dependencies are not available"));
    }
    SceneManager::LoadScene(GetWorld(), Enum::Scene::Game);
}

}  // namespace Tamri

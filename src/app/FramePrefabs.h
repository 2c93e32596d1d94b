#pragma once
// What the frame shows around the game: the splash scene, the loading screen
// of the start-up, and "LoadingFront", the blocking overlay of front requests
// and of the sign-in (a template by address, as the root manager loads it).
#include "platform/core/World.h"

namespace Tamri {
class LoadingUI;
}

namespace Tamri::FramePrefabs {

inline constexpr const char* kLoadingFront = "LoadingFront";
// The small marker in a corner while requests without an answer action run.
inline constexpr const char* kLoadingBack = "LoadingBack";

// The loading screen draws over the game screen and under the popups (the
// sign-in asks its questions over it), the overlay over everything.
inline constexpr int kLoadingSortingOrder = 50;
inline constexpr int kFrontSortingOrder = 200;

void Register();

// The splash scene: its canvas with background, logo and SplashScreen.
void BuildSplashScene(platform::World& world);
// The start-up's loading screen, shown.
LoadingUI& BuildLoadingScreen(platform::World& world);

}  // namespace Tamri::FramePrefabs

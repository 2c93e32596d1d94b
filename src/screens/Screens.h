#pragma once
// The meta-game screens, made known to the frame: main() registers them
// before the first scene is built, so the main menu's buttons open them.
namespace Tamri {

void RegisterScreens();

}  // namespace Tamri

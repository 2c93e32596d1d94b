#pragma once
// The first-run guide, made known to the frame: main() registers it before
// the first scene is built, and the game scene builds it (TutorialDriver).
namespace Tamri {

void RegisterTutorial();

}  // namespace Tamri

#pragma once
// The bot as a new player in the guide's hands: whatever the current step
// asks for it gives, as a player would, once the step is up and a moment to
// read it has passed. It turns the story's pages, taps the box or the
// overlay, swipes the way the hint's hand shows, presses the highlighted
// control (the power-up); on a TV it presses the remote's arrow the hint
// shows, or OK. It leaves a real popup over the guide to the popup answers.
#include "autoplay/AutoplayInput.h"

#include <glm/glm.hpp>

#include <string>

namespace platform {
class World;
}

namespace Tamri {

class GameScreen;
class TutorialManager;

class AutoplayTutorial {
public:
    // A player reads a step before doing what it asks; a step still up after
    // a try (the first tap only finished the typing) is tried again.
    static constexpr float READ_SECONDS = 0.6f;
    static constexpr float RETRY_SECONDS = 1.0f;

    explicit AutoplayTutorial(bool remote) : remote_(remote) {}

    // Once per frame. True while the guide holds the player: the bot then
    // leaves the popups, the menu and the run alone.
    bool Follow(const platform::World& world, const GameScreen& screen, AutoplayInput& input);
    int Answers() const { return answers_; }

private:
    bool Act(const platform::World& world, TutorialManager& guide, AutoplayInput& input);
    bool Press(const platform::World& world, const std::string& path);
    static std::string PressablePath(const platform::World& world, int step);

    bool remote_;
    int fingerUpIn_ = 0;
    glm::vec2 tapAt_{0.0f};
    int step_ = 0;
    float waited_ = 0;
    int answers_ = 0;
};

}  // namespace Tamri

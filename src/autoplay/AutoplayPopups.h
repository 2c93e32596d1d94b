#pragma once
// The bot's answers to the dialogues around its shifts, given as a player
// gives them: a tap where the answer is drawn, or on a TV the remote's arrows
// until the answer has the focus and then OK. It agrees to the consent
// question, closes information popups, keeps the game when asked whether to
// leave it, tries again when a result could not be sent, opens a reward
// box, closes the advert for another game and the rate-us question (any
// other popup by its close button), and from the
// game-over popup goes alternately back to the main menu and straight into
// the next shift, so both ways are played. A popup is answered only once its
// show animation has ended, when a player's tap would take.
#include <glm/glm.hpp>

#include <string>

namespace platform {
class World;
}

namespace Tamri {

class AutoplayPopups {
public:
    explicit AutoplayPopups(bool remote) : remote_(remote) {}

    // Once per frame. True while a popup is open, the blocking spinner shows
    // or an answer is on its way: the bot then leaves the menu and the run alone.
    bool Answer(const platform::World& world);
    // A tap on that control (or, on a TV, the focus moved to it and OK);
    // false when no shown control has that path or it cannot take a tap.
    bool Press(const platform::World& world, const std::string& path);
    // The control the bot answers that popup (by its title) with; empty for none.
    std::string AnswerFor(const std::string& title);

    int Answers() const { return answers_; }
    int GameOvers() const { return gameOvers_; }

private:
    bool Tap(const platform::World& world, const std::string& path);
    bool Focus(const platform::World& world, const std::string& path);

    bool remote_;
    std::string choice_;
    std::string choiceFor_;
    int fingerUpIn_ = 0;
    int tries_ = 0;
    glm::vec2 tapAt_{0.0f};
    int answers_ = 0;
    int gameOvers_ = 0;
};

}  // namespace Tamri

#pragma once
// The bot's tour of the screens around the shifts, made with the keys a
// remote has (on a phone, taps to open and the back key to leave): before
// each shift it opens the next screen of its round from the main menu (the
// achievements, the options), looks at it for a moment and goes back; once
// in every shift it pauses the run with the back key and resumes it. What it
// visited is counted, so a test can tell every screen was reached and left.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace platform {
class World;
}

namespace Tamri {

class AutoplayPopups;
class GameScreen;

class AutoplayMenu {
public:
    static constexpr double kLookSeconds = 1.0;
    // Game seconds into a shift before the pause is tried.
    static constexpr double kPauseAfterSeconds = 20.0;
    static constexpr double kGiveUpSeconds = 10.0;

    struct Stop {
        std::string Button;  // the main menu's button that opens it
        std::string Shown;   // the panel or popup it shows; empty for any popup
    };

    explicit AutoplayMenu(std::vector<Stop> round = DefaultRound()) : round_(std::move(round)) {}

    static std::vector<Stop> DefaultRound();

    // Once a frame, before the popups are answered. True while a visit is on
    // its way (into a screen, looking at it, back out): nothing else may press then.
    bool Visit(const platform::World& world, AutoplayPopups& presser, const GameScreen& screen, bool playing);

    // How many times each screen was entered and left again ("Achievement", "PopupOption", "Pause").
    const std::map<std::string, int>& Visits() const { return visits_; }

private:
    enum class Stage { Idle, Pressing, Opening, Looking, Leaving };

    bool InMenu() const;
    bool TargetShown(const GameScreen& screen) const;
    bool TargetLeft(const GameScreen& screen) const;
    bool StartFromMenu(const platform::World& world);
    void StartPause();
    void Enter(Stage stage);

    std::vector<Stop> round_;
    size_t next_ = 0;
    Stage stage_ = Stage::Idle;
    std::string target_;     // the button pressed, or "Pause"
    std::string shownName_;  // what must show: a panel, "" for any popup
    double since_ = 0;
    double shiftSeconds_ = 0;
    bool pausedThisShift_ = false;
    size_t shiftsEnded_ = 0;
    bool touredThisMenu_ = false;
    std::map<std::string, int> visits_;
};

}  // namespace Tamri

#pragma once
// A bot that plays the run through the player's own input: it swipes (or, on
// a TV, presses the remote's arrows) and presses OK for the power-up, and the
// game reads that exactly as it reads a player. Each frame it picks an errand
// (AutoplayErrands), finds the way there over the walkway (AutoplayRoute) and
// gives the one swipe the way needs now, timed for when the game will read
// it: a turn once he has left the node before the crossing, so that it waits
// for that crossing and no other; an action while he is well inside the node.
// A way that would run into the walking obstacle or a peel within a second is
// not taken: he turns back instead, or skates on, whichever meets trouble
// later. Between shifts it waits for the next one.
#include "autoplay/AutoplayDangers.h"
#include "autoplay/AutoplayErrands.h"
#include "autoplay/AutoplayInput.h"
#include "autoplay/AutoplayMenu.h"
#include "autoplay/AutoplayPopups.h"
#include "autoplay/AutoplayRoute.h"
#include "autoplay/AutoplayTutorial.h"
#include "autoplay/AutoplayWalkway.h"
#include "platform/core/Component.h"

#include <memory>
#include <optional>

namespace Tamri {

class GameScreen;
class PlayerController;
class Restaurant;
struct RunScene;

class AutoplayBot : public platform::Component {
public:
    // remote: steer with the remote's arrow keys instead of swipes.
    explicit AutoplayBot(bool remote) : input(remote), popups(remote), guide(remote) {}

    // A bot on the run's own object, playing its shifts. With fromMenu it also
    // answers the popups (AutoplayPopups), follows the guide's hints as a new
    // player (AutoplayTutorial) and taps its way from the main menu into each
    // shift, as a player does.
    static AutoplayBot* Attach(const RunScene& run, bool remote, bool fromMenu = false);

    Tamri::Restaurant* Restaurant = nullptr;
    PlayerController* Waiter = nullptr;
    GameScreen* Screen = nullptr;

    // Swipes sent so far, and OK presses.
    int Swipes() const { return swipes; }
    int OkPresses() const { return okPresses; }
    const AutoplayPopups& Popups() const { return popups; }
    const AutoplayMenu& Menu() const { return menu; }
    const AutoplayTutorial& Guide() const { return guide; }

protected:
    void LateUpdate() override;

private:
    struct Situation {
        int Lane = -1;
        float Along = 0;  // where he will be when a swipe sent now lands
        int Sign = 1;
        bool Moving = false;
        float Speed = 0;
    };

    void Build();
    void Navigate();
    bool Playing() const;
    void FirePowerUp();
    bool PowerUpHelps() const;
    void Steer();
    std::optional<Situation> Read() const;
    // The swipe the way needs now, and how long the action it starts holds him.
    std::optional<Enum::SelectDirection> SwipeFor(const Situation& now, const AutoplayRoute::Plan& plan,
                                                  const AutoplayErrand& errand, float& holds) const;
    std::optional<Enum::SelectDirection> AvoidDanger(const Situation& now, const AutoplayRoute::Plan& plan,
                                                     std::optional<Enum::SelectDirection> swipe, float holds) const;
    // A swipe in direction that some node under him, other than intended, would act on.
    bool Misfires(const Situation& now, Enum::SelectDirection direction, int intended) const;
    float Slack(const Situation& now) const;
    bool WellInside(const Situation& now, int slot) const;
    float SecondsToDeadEnd(const Situation& now, int sign) const;
    void Send(Enum::SelectDirection direction);

    AutoplayInput input;
    AutoplayPopups popups;
    AutoplayMenu menu;
    AutoplayTutorial guide;
    std::unique_ptr<AutoplayWalkway> walkway;
    std::unique_ptr<AutoplayRoute> route;
    std::unique_ptr<AutoplayErrands> errands;
    AutoplayDangers dangers;
    float okWait = 0;
    int swipes = 0;
    int okPresses = 0;
    bool fromMenu = false;
};

}  // namespace Tamri

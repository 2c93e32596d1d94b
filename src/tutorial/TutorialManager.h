#pragma once
// The first-run guide's driver: it loads the guide's pieces, holds the step
// being shown and advances it when the player taps, when the run reports one
// of its triggers, or when a step's own routine decides so, and then runs the
// handler of the new step (TutorialScript). A step is section x 1000 + pace;
// only the sections finished are stored (the profile's TutorialStatus), so
// an unfinished section starts again from its first step.
//
// A step that waits for something the run must do is watched: when it has
// not come after a while the step's recovery runs (the waiter is put where
// the step leads and the script goes on, or a box waiting for a guest that
// has gone can be tapped), and again each while until the step is over, so
// the guide never waits forever for a target that has gone.
#include "app/TutorialDriver.h"
#include "data/Enum.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <span>
#include <vector>

namespace platform {
class GameObject;
}

namespace Tamri {

class GameScreen;
class Group;
class ObstacleChild;
class TutorialArrow;
class TutorialBox;
class TutorialHighlight;
class TutorialOverlay;
class TutorialStory;
class TutorialSwipe;

class TutorialManager : public platform::Component, public TutorialDriver {
public:
    static constexpr int MULTIPLIER = 1000;
    // How long a step that waits for the run may wait before it is recovered.
    static constexpr float STALL_SECONDS = 12.0f;

    static int GetSection(int step) { return step / MULTIPLIER; }
    static int GetPace(int step) { return step % MULTIPLIER; }
    static int JoinStep(int section, int pace) { return section * MULTIPLIER + pace; }

    using Handler = std::function<void()>;

    // Set when the scene is built.
    GameScreen* Screen = nullptr;
    platform::GameObject* Parent = nullptr;           // the tutorial canvas: box, story
    platform::GameObject* HighlightCanvas = nullptr;  // above everything: arrow, hint, overlay, highlights
    TutorialArrow* Arrow = nullptr;
    // What a step placed in the room, for the steps after it.
    platform::Ref<Group> SavedGroup;
    platform::Ref<ObstacleChild> SavedObstacle;
    platform::Event<> OnHide;

    int CurrentSection() const { return GetSection(currentStep_); }
    int CurrentPace() const { return GetPace(currentStep_); }
    TutorialBox& Box() const { return *box_; }
    TutorialOverlay& Overlay() const { return *overlay_; }
    TutorialStory& Story() const { return *story_; }
    TutorialSwipe& Swipe() const { return *swipe_; }

    // The step handlers by step, and what recovers a step that waits for the run.
    void SetHandler(int step, Handler handler);
    void SetRecovery(int step, Handler recovery);
    // The handler of step once more, seconds from now, if it is still the step.
    void RunAgain(int step, float seconds);

    platform::Routine Initialize() override;
    bool IsInitialize() const override { return isInitialize_; }
    int CurrentStep() const override { return currentStep_; }
    void CheckTutorial(Enum::TutorialStatus status,
                       std::function<bool(Enum::TutorialStatus saved)> isValidTutorial) override;
    bool CheckNextStep() override { return CheckNextStep(currentStep_); }
    platform::Event<>& OnChangeStep() override { return onChangeStep_; }
    bool IsWaitingForPlayer() const override;
    void Highlight(platform::GameObject& control, std::vector<int> steps, bool isPriority) override;
    void PointAt(platform::GameObject& target, int step, ArrowSide side) override;
    void ShowAt(platform::GameObject& object, std::vector<int> steps) override;
    void SetRoom(Enum::Interface room, Room hooks) override;
    const Room& GetRoom(Enum::Interface room) const;

    bool CheckStep() const { return CheckStep(currentStep_); }
    bool CheckStep(int step) const;
    bool CheckNextStep(int step);
    bool CheckTriggerStep(Enum::TutorialTrigger trigger);
    bool CheckTriggerStep(std::span<const Enum::TutorialTrigger> triggers);
    void NextStep();
    void Hide();
    void HideCurrentHighlightObject();
    // Once the waiter is within reach of destination he is stopped and onNext runs.
    void WaitUntilArrive(const glm::vec3& destination, std::function<void()> onNext);
    // The closing tap of a section: the profile records the section as done.
    void CompleteSection(Enum::TutorialStatus section);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static bool IsTutorialDone();
    static void SkipWhenSwitchedOff();
    int FollowingStep() const;
    platform::Routine RunHandler(int step);
    platform::Routine AgainRoutine(int step, float seconds);
    platform::Routine ArriveRoutine(glm::vec3 destination, std::function<void()> onNext);
    platform::Routine WatchRoutine(int step);

    bool isInitialize_ = false;
    int currentStep_ = 0;
    TutorialBox* box_ = nullptr;
    TutorialOverlay* overlay_ = nullptr;
    TutorialStory* story_ = nullptr;
    TutorialSwipe* swipe_ = nullptr;
    platform::Event<> onChangeStep_;
    std::map<int, Handler> handlers_;
    std::map<int, Handler> recoveries_;
    std::map<Enum::Interface, Room> rooms_;
    // Every control marked for highlighting, so that a frame's question needs no search of the scene.
    std::vector<platform::Ref<TutorialHighlight>> highlights_;
    platform::EventHandle runTriggers_{};
    platform::RoutineHandle arriveRoutine_;
    platform::RoutineHandle watchRoutine_;
};

}  // namespace Tamri

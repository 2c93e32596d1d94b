/*
 * Drives the guide from step to step. Taps, run triggers and steps' own routines lead to NextStep,
 * which clears the old step away, takes the next number from FollowingStep and starts that step's
 * handler a frame later. CheckTutorial sets the section to begin with, and the profile's saved
 * status tells which room is finished. Until Initialize has loaded the pieces the Check methods
 * refuse, and for a player who has finished the tutorial it loads nothing, so they go on refusing.
 */
#include "tutorial/TutorialManager.h"

#include "app/GameScreen.h"
#include "app/Manager.h"
#include "app/TutorialLog.h"
#include "data/DataStatic.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "player/DataSelf.h"
#include "run/PlayerController.h"
#include "run/RunTutorial.h"
#include "server/UserRequestSetting.h"
#include "tutorial/TutorialActive.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialArrowSelect.h"
#include "tutorial/TutorialBox.h"
#include "tutorial/TutorialHighlight.h"
#include "tutorial/TutorialOverlay.h"
#include "tutorial/TutorialPrefabs.h"
#include "tutorial/TutorialStory.h"
#include "tutorial/TutorialSwipe.h"

#include <algorithm>

namespace Tamri {
namespace {

using Status = Enum::TutorialStatus;

// Within this squared distance of his destination the waiter has arrived.
constexpr float kArrivedSquared = 5.0f;

// The profile has to be loaded before this is called: the pointer is followed without a test.
UserData& User() { return *DataSelf::Instance()->User; }

Status SavedStatus() { return static_cast<Status>(User().TutorialStatus); }

// The reference is written after the wait, so what it refers to must outlive the loading;
// Initialize passes members of the manager.
template <class T>
platform::Routine Instantiate(const char* address, platform::GameObject* parent, T*& into) {
    into = co_await Manager::Instance()->Assets->InstantiateAsync<T>(address, parent);
}

}  // namespace

void TutorialManager::Awake() {
    runTriggers_ = RunTutorial::Triggered().Add([this](RunTutorial::Triggers triggers) { CheckTriggerStep(triggers); });
}

// The listener captures this, so it must be gone before the manager is.
void TutorialManager::OnDestroy() { RunTutorial::Triggered().Remove(runTriggers_); }

bool TutorialManager::IsTutorialDone() { return User().HasDoneTutorial(); }

void TutorialManager::SetHandler(int step, Handler handler) { handlers_[step] = std::move(handler); }

// Having a recovery is also what makes a step watched: RunHandler starts WatchRoutine just for the
// steps found here.
void TutorialManager::SetRecovery(int step, Handler recovery) { recoveries_[step] = std::move(recovery); }

// A player past the tutorial by the "tutorial" setting ("off", for tests of
// what lies beyond it) is one who has finished it.
void TutorialManager::SkipWhenSwitchedOff() {
    const auto setting = platform::Settings::Default().Get("tutorial");
    if (!setting || *setting != "off" || IsTutorialDone()) return;
    // Written into the profile itself, so changing the setting back does not undo it here.
    User().TutorialStatus = static_cast<std::int32_t>(Status::Done);
    DataSelf::Instance()->Save<UserData>();
}

platform::Routine TutorialManager::Initialize() {
    // Comes before the test below, so that a tutorial switched off is already done there and no
    // piece is loaded.
    SkipWhenSwitchedOff();
    if (isInitialize_ || IsTutorialDone()) co_return;
    platform::AssetManager& assets = *Manager::Instance()->Assets;
    platform::GameObject* canvas = co_await assets.InstantiateAsync(TutorialPrefabs::kCanvas, &GetGameObject());
    Parent = canvas;
    platform::GameObject* highlight =
        co_await assets.InstantiateAsync(TutorialPrefabs::kHighlightCanvas, &GetGameObject());
    HighlightCanvas = highlight;
    co_await Instantiate(TutorialPrefabs::kBox, Parent, box_);
    co_await Instantiate(TutorialPrefabs::kStory, Parent, story_);
    co_await Instantiate(TutorialPrefabs::kArrow, HighlightCanvas, Arrow);
    co_await Instantiate(TutorialPrefabs::kSwipe, HighlightCanvas, swipe_);
    co_await Instantiate(TutorialPrefabs::kOverlay, HighlightCanvas, overlay_);
    // The pieces reach the manager through Driver; the overlay, for one, ignores taps while it is
    // null.
    box_->Driver = this;
    story_->Driver = this;
    swipe_->Driver = this;
    overlay_->Driver = this;
    // ShowAt calls Follow itself; this reaches the components already in the world by now.
    for (TutorialActive* active : GetWorld().FindObjectsOfType<TutorialActive>(true)) active->Follow(*this);
    // Set last, so that no step can be started through CheckTutorial while box, story or overlay
    // is still null.
    isInitialize_ = true;
}

void TutorialManager::CheckTutorial(Status status, std::function<bool(Status saved)> isValidTutorial) {
    if (!isInitialize_ || IsTutorialDone() || !isValidTutorial(SavedStatus())) return;
    // Pace 0 stands before the section's first step, and NextStep moves on from it: status value 2
    // gives 2000, then 2001.
    currentStep_ = JoinStep(static_cast<int>(status), 0);
    NextStep();
}

// True means ready and not excluded by the data. The step is not compared with the current one.
bool TutorialManager::CheckStep(int step) const {
    if (!isInitialize_) return false;
    const auto& excluded = DataStatic::Instance()->InitData.TutorialExcludeStepArray;
    return std::ranges::find(excluded, step) == excluded.end();
}

// The step given decides whether to advance, not where to: NextStep goes on from currentStep_
// whatever was passed.
bool TutorialManager::CheckNextStep(int step) {
    if (!CheckStep(step)) return false;
    NextStep();
    return true;
}

bool TutorialManager::CheckTriggerStep(Enum::TutorialTrigger trigger) {
    return CheckTriggerStep(std::span<const Enum::TutorialTrigger>(&trigger, 1));
}

bool TutorialManager::CheckTriggerStep(std::span<const Enum::TutorialTrigger> triggers) {
    if (!isInitialize_) return false;
    for (Enum::TutorialTrigger trigger : triggers) {
        // A trigger's enum value is the number of the step it ends, so triggers for other steps
        // are ignored.
        if (static_cast<int>(trigger) != currentStep_) continue;
        NextStep();
        // Stops at the first match because the step has now changed: with triggers 3004 and 3005
        // at step 3004, going on would match 3005 too and skip it.
        return true;
    }
    return false;
}

// Past the last pace of its section the script goes on with the next
// section's first step; once both rooms are done, whichever came first, it
// goes to the last section, which it never leaves.
int TutorialManager::FollowingStep() const {
    // Holds the last pace of the sections from 2 on, hence the index section - 2. With {5, 4, 3}
    // the last section is 4; step 2004 leads to 2005, and 2005 to 3001.
    const auto& sections = DataStatic::Instance()->InitData.TutorialSectionStep;
    const int section = CurrentSection();
    const int lastSection = static_cast<int>(sections.size()) + 1;
    // NextStep still runs in the last section: it hides the pieces and starts the same step's
    // handler again.
    if (section >= lastSection) return currentStep_;
    if (CurrentPace() + 1 <= sections.at(static_cast<size_t>(section - 2))) return currentStep_ + 1;
    // The room's closing tap completes it after this: with the other room done, that is the whole tutorial.
    const Status saved = SavedStatus();
    const bool otherRoomDone = (section == static_cast<int>(Status::Upgrade) && saved == Status::Shop) ||
                               (section == static_cast<int>(Status::Shop) && saved == Status::Upgrade);
    if (IsTutorialDone() || otherRoomDone) return JoinStep(lastSection, 1);
    return JoinStep(section + 1, 1);
}

// The order matters: OnHide is raised while currentStep_ is still the old step, and onChangeStep_
// when it is already the new one, before the new handler has run.
void TutorialManager::NextStep() {
    Hide();
    // Otherwise a waiter arriving late would run the old step's onNext in the middle of the new
    // step.
    StopRoutine(arriveRoutine_);
    StopRoutine(watchRoutine_);
    currentStep_ = FollowingStep();
    TutorialLog::Record(currentStep_);
    StartRoutine(RunHandler(currentStep_));
    onChangeStep_.Raise();
}

// After the call that advanced the step has returned.
platform::Routine TutorialManager::RunHandler(int step) {
    co_await platform::NextFrame{};
    if (auto handler = handlers_.find(step); handler != handlers_.end()) handler->second();
    // The handler may itself have advanced the guide; then the new step starts its own watch and
    // this one must not.
    if (recoveries_.contains(step) && currentStep_ == step) watchRoutine_ = StartRoutine(WatchRoutine(step));
}

// No handle is kept, so NextStep does not stop this routine; it compares the step after its wait
// instead.
void TutorialManager::RunAgain(int step, float seconds) { StartRoutine(AgainRoutine(step, seconds)); }

platform::Routine TutorialManager::AgainRoutine(int step, float seconds) {
    co_await platform::WaitSeconds{seconds};
    if (currentStep_ != step) co_return;
    if (auto handler = handlers_.find(step); handler != handlers_.end()) handler->second();
}

// A step that waits for the run, while the player has nothing to do, is
// recovered once it has waited too long: its trigger may never come.
platform::Routine TutorialManager::WatchRoutine(int step) {
    float waited = 0;
    while (currentStep_ == step) {
        co_await platform::WaitSeconds{0.5f};
        // The wait must be unbroken: 24 checks of half a second make the 12 seconds, and one check
        // that finds the player with something to do starts the count again.
        waited = IsWaitingForPlayer() ? 0.0f : waited + 0.5f;
        if (waited < STALL_SECONDS || currentStep_ != step) continue;
        platform::Log::Info("[TUTORIAL] Step " + std::to_string(step) + " waited too long; recovering it.");
        // A recovery that finds the event still to come leaves the step to be watched on.
        waited = 0;
        recoveries_.at(step)();
    }
}

bool TutorialManager::IsWaitingForPlayer() const {
    if (!isInitialize_ || currentStep_ == 0) return false;
    // Tested before the rest: while the text is typing the answer is no, even with the overlay
    // shown.
    if (box_ && box_->IsTyping()) return false;
    return (box_ && box_->IsWaitingForTap()) || (overlay_ && overlay_->IsShown()) || (swipe_ && swipe_->IsShown()) ||
           (story_ && story_->IsWaitingForTap()) ||
           std::ranges::any_of(highlights_, [this](const platform::Ref<TutorialHighlight>& highlight) {
               return highlight && highlight->IsPressable(currentStep_);
           });
}

// The pieces are tested one by one since they are null until loaded; OnHide is raised either way.
void TutorialManager::Hide() {
    if (box_) box_->Hide();
    if (Arrow) Arrow->Hide();
    if (overlay_) overlay_->Hide();
    if (story_) story_->Hide();
    if (swipe_) swipe_->Hide();
    OnHide.Raise();
}

void TutorialManager::HideCurrentHighlightObject() {
    for (const platform::Ref<TutorialHighlight>& highlight : highlights_) {
        if (highlight && highlight->Lists(currentStep_)) highlight->SetOriginParent();
    }
}

// One arrival is awaited at a time: a new call replaces the one before, whose onNext is dropped.
void TutorialManager::WaitUntilArrive(const glm::vec3& destination, std::function<void()> onNext) {
    StopRoutine(arriveRoutine_);
    arriveRoutine_ = StartRoutine(ArriveRoutine(destination, std::move(onNext)));
}

platform::Routine TutorialManager::ArriveRoutine(glm::vec3 destination, std::function<void()> onNext) {
    PlayerController* player = Screen ? Screen->Player : nullptr;
    // Without a player the routine ends and onNext does not run.
    if (!player) co_return;
    for (;;) {
        const glm::vec3 offset = player->GetTransform().Position() - destination;
        // Squared lengths are compared: 5 is a distance of about 2.24. An offset of (2, 0, 1)
        // gives 5 and has arrived; (2, 0, 2) gives 8 and has not.
        if (glm::dot(offset, offset) <= kArrivedSquared) break;
        co_await platform::NextFrame{};
    }
    // Cleared before onNext, which may call NextStep or WaitUntilArrive: both stop what the handle
    // holds, and that would be this routine while it runs.
    arriveRoutine_ = {};
    player->SetStop(true);
    onNext();
}

void TutorialManager::CompleteSection(Status section) {
    UserData& user = User();
    const Status saved = SavedStatus();
    Status next = section;
    // The status holds one value, so the second room finished turns it into Done, in either order:
    // Shop saved and Upgrade closing gives Done, while Upgrade closing first is stored as Upgrade.
    if (section == Status::Upgrade && saved == Status::Shop) next = Status::Done;
    if (section == Status::Shop && saved == Status::Upgrade) next = Status::Done;
    user.TutorialStatus = static_cast<std::int32_t>(next);
    DataSelf& self = *DataSelf::Instance();
    // The field is given Unix milliseconds; without a clock it keeps its earlier value.
    if (self.Time) user.LastPlaySeconds = ToUnixMilliseconds(self.Time->CurrentTime());
    self.Save<UserData>();
    self.Channel().Post("user.set_user_profile", ToJson(UserRequestSetting(user).SetTutorialStatus().Build(), true),
                        nullptr);
}

void TutorialManager::Highlight(platform::GameObject& control, std::vector<int> steps, bool isPriority) {
    auto* highlight = control.GetComponent<TutorialHighlight>();
    if (!highlight) {
        highlight = control.AddComponent<TutorialHighlight>();
        // Listed just when the component is made here, so marking a control again adds no second
        // entry.
        highlights_.emplace_back(highlight);
    }
    highlight->IsPriority = isPriority;
    // Steps of repeated calls add up, whereas the priority is that of the latest call.
    highlight->Steps.insert(highlight->Steps.end(), steps.begin(), steps.end());
    highlight->Follow(*this);
}

// Adds a new component at each call, so one target can be pointed at in several steps, with a side
// for each. The fields are filled before Follow.
void TutorialManager::PointAt(platform::GameObject& target, int step, ArrowSide side) {
    auto* select = target.AddComponent<TutorialArrowSelect>();
    select->Step = step;
    select->Direction = side;
    select->Follow(*this);
}

void TutorialManager::ShowAt(platform::GameObject& object, std::vector<int> steps) {
    auto* active = object.AddComponent<TutorialActive>();
    active->Steps = std::move(steps);
    active->Follow(*this);
}

void TutorialManager::SetRoom(Enum::Interface room, Room hooks) { rooms_[room] = std::move(hooks); }

const TutorialDriver::Room& TutorialManager::GetRoom(Enum::Interface room) const {
    // Static, so that the reference returned for a room without hooks stays valid after the call.
    static const Room none;
    const auto found = rooms_.find(room);
    return found == rooms_.end() ? none : found->second;
}

}  // namespace Tamri

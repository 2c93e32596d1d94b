/*
 * Drives Animators frame by frame and checks state changes, events, track values and timing
 * against numbers worked out by hand. Small builders make controller descriptions; Make validates
 * one, and Animate puts the controller on a fresh object with an EventLog beside the Animator. A
 * test then sets parameters, steps the harness and reads the animator, the transforms or the log.
 * The starting state advances from the first frame, but a frame that takes a transition only
 * enters the new state at time 0, which is why many tests step one frame extra.
 */
#include "platform/anim/Animator.h"
#include "platform/anim/ColorTarget.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::anim;
using platform::GameObject;

class EventLog : public platform::Component {
public:
    void OnAnimationEvent(std::string_view event) override {
        events.emplace_back(event);
        // The event is recorded first, so the one that hides the object is in the log too. Hiding
        // happens inside the animator's own update, the case the hide test is about.
        if (event == hideOn) GetGameObject().SetActive(false);
    }
    std::vector<std::string> events;
    std::string hideOn;
};

class Tint : public platform::Component, public ColorTarget {
public:
    glm::vec4 GetColor() const override { return color; }
    void SetColor(const glm::vec4& value) override { color = value; }
    glm::vec4 color{1.0f};
};

AnimatorCondition If(std::string name) { return {ConditionMode::If, std::move(name), 0}; }
AnimatorCondition IfNot(std::string name) { return {ConditionMode::IfNot, std::move(name), 0}; }
AnimatorCondition Equals(std::string name, int value) {
    return {ConditionMode::Equals, std::move(name), double(value)};
}

// By default a state lasts one second and plays once, so its time in seconds and its normalized
// time are the same number.
AnimatorState State(std::string name, float duration = 1, bool loop = false) {
    AnimatorState state;
    state.name = std::move(name);
    state.duration = duration;
    state.loop = loop;
    return state;
}

// exitTime counts in lengths of the source state: 1.0 on the half-second Refuse means 0.5 s.
// Without it a transition waits only for its conditions, and a duration of 0 switches without a
// blend.
AnimatorTransition Go(std::string from, std::string to, std::vector<AnimatorCondition> conditions,
                      std::optional<float> exitTime = std::nullopt, float duration = 0) {
    AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.conditions = std::move(conditions);
    transition.exitTime = exitTime;
    transition.duration = duration;
    return transition;
}

AnimationTrack Track(std::string path, TrackProperty property, std::vector<Keyframe> keys, bool relative = false) {
    return {std::move(path), property, relative, std::move(keys)};
}

std::shared_ptr<AnimatorController> Make(AnimatorControllerDesc desc) {
    std::string error;
    auto controller = AnimatorController::Create(std::move(desc), &error);
    // A refused description marks the test as failed with the reason but does not stop it; the
    // null goes back to the caller.
    EXPECT_TRUE(controller) << error;
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Fills object and log as a side effect, so both are usable only after this call. Tests that
    // build their own object leave log null.
    Animator* Animate(std::shared_ptr<AnimatorController> controller) {
        object = GameObject::Create("Customer");
        log = object->AddComponent<EventLog>();
        auto* animator = object->AddComponent<Animator>();
        animator->SetController(std::move(controller));
        return animator;
    }

    testsupport::Harness game;  // 1/60 s frames
    GameObject* object = nullptr;
    EventLog* log = nullptr;
};

// Seated customers: Sit, then Eat on CheckEat, back on Wait; Standing from anywhere.
AnimatorControllerDesc CustomerDesc() {
    AnimatorControllerDesc desc;
    desc.parameters = {{"CheckEat", ParameterType::Trigger},
                       {"Wait", ParameterType::Trigger},
                       {"Standing", ParameterType::Trigger},
                       {"IsEat", ParameterType::Bool}};
    desc.states = {State("Sit"), State("Eat", 0.5f, true), State("Refuse", 0.5f), State("Standing", 3)};
    // IsEat decides between the two CheckEat transitions, so they cannot both hold. Refuse has no
    // condition and leaves at its end; Standing has no way out. The any-state transition must stay
    // first, because a test below changes transitions[0].
    desc.transitions = {Go("*", "Standing", {If("Standing")}), Go("Sit", "Eat", {If("CheckEat"), If("IsEat")}),
                        Go("Sit", "Refuse", {If("CheckEat"), IfNot("IsEat")}), Go("Eat", "Sit", {If("Wait")}),
                        Go("Refuse", "Sit", {}, 1.0f)};
    return desc;
}

TEST_F(AnimatorTest, TriggersStayUntilATransitionConsumesThemOrTheyAreReset) {
    auto* animator = Animate(Make(CustomerDesc()));
    EXPECT_EQ(animator->CurrentStateName(), "Sit");

    animator->SetTrigger("Wait");  // nothing leaves Sit on Wait: it stays set
    game.StepFrames(5);
    EXPECT_TRUE(animator->GetBool("Wait"));
    EXPECT_EQ(animator->CurrentStateName(), "Sit");

    animator->SetBool("IsEat", true);
    animator->SetTrigger("CheckEat");
    // Wait is still set while Eat is entered, yet the frame ends in Eat: one update does not chain
    // a second transition.
    game.StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Eat");
    EXPECT_FALSE(animator->GetBool("CheckEat"));  // consumed by the transition that fired

    game.StepFrames(1);  // the stale Wait now sends Eat back at once
    EXPECT_EQ(animator->CurrentStateName(), "Sit");
    EXPECT_FALSE(animator->GetBool("Wait"));

    animator->SetTrigger("CheckEat");
    // Set and reset between two frames, so no update sees the trigger. IsEat is still true, and
    // CheckEat would otherwise lead to Eat.
    animator->ResetTrigger("CheckEat");
    game.StepFrames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Sit");

    animator->SetBool("IsEat", false);  // a wrong dish: refuse, then sit again at the state's end
    animator->SetTrigger("CheckEat");
    game.StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Refuse");
    // Refuse was entered at time 0: 29 frames give 29/60 s, just short of its 0.5 s, and the 30th
    // reaches the exit time.
    game.StepFrames(29);
    EXPECT_EQ(animator->CurrentStateName(), "Refuse");
    game.StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Sit");
}

TEST_F(AnimatorTest, AnyStateTransitionsLeaveEveryStateButNotRestartTheirOwn) {
    auto* animator = Animate(Make(CustomerDesc()));
    for (const char* from : {"Sit", "Eat", "Refuse"}) {
        animator->Play(from);
        animator->SetTrigger("Standing");
        game.StepFrames(1);
        EXPECT_EQ(animator->CurrentStateName(), "Standing") << from;
    }
    game.StepFrames(30);
    animator->SetTrigger("Standing");
    game.StepFrames(1);
    // 31 frames of 1/60 s over the 3 s length, about 0.172; a restart would give 0.
    EXPECT_NEAR(animator->NormalizedTime(), 31.0f / 60 / 3, 1e-4);  // not restarted
    EXPECT_TRUE(animator->GetBool("Standing"));                     // and not consumed

    auto desc = CustomerDesc();
    desc.transitions[0].canTransitionToSelf = true;
    animator->SetController(Make(desc));
    // Starts partway in, so a normalized time of 0 after the frame can only come from a restart.
    animator->Play("Standing", 0.5f);
    animator->SetTrigger("Standing");
    game.StepFrames(1);
    EXPECT_EQ(animator->NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, EventsFireAtTheirTimeAndAtTheStateEndOnce) {
    AnimatorControllerDesc desc;
    desc.parameters = {{"Vanish", ParameterType::Trigger}};
    AnimatorState vanish = State("Vanish", 0.5f);
    // An event without a time fires at the state's end. It is listed first here, yet "Half" must
    // arrive first: time decides, not list order.
    vanish.events = {{"SetDisable", std::nullopt}, {"Half", 0.25f}};
    desc.states = {State("Shown"), vanish};
    desc.transitions = {Go("*", "Vanish", {If("Vanish")})};
    auto* animator = Animate(Make(desc));

    animator->SetTrigger("Vanish");
    game.StepFrames(1);  // enters Vanish at its time 0
    // 14/60 s is about 0.233 s, below the 0.25 s of "Half"; the 15th frame lands on it. In the
    // same way the 30th lands on the end at 0.5 s.
    game.StepFrames(14);
    EXPECT_TRUE(log->events.empty());
    game.StepFrames(1);
    EXPECT_EQ(log->events, std::vector<std::string>{"Half"});
    game.StepFrames(14);
    EXPECT_EQ(log->events.size(), 1u);
    game.StepFrames(1);
    EXPECT_EQ(log->events, (std::vector<std::string>{"Half", "SetDisable"}));
    game.StepFrames(60);  // a finished state holds without raising its end again
    EXPECT_EQ(log->events.size(), 2u);
    EXPECT_GT(animator->NormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, LoopingStatesRaiseTheirEventsEveryLoopAndLongFramesMissNone) {
    AnimatorControllerDesc desc;
    AnimatorState skate = State("Skate", 0.25f, true);
    skate.events = {{"Stride", std::nullopt}};
    desc.states = {skate};
    auto* animator = Animate(Make(desc));
    // 60 frames cover four loops of 0.25 s, the last one ending on the last frame. The long update
    // below then runs from 1.0 to 1.6 s and passes the ends at 1.25 and 1.5.
    game.StepSeconds(1.0);
    EXPECT_EQ(log->events.size(), 4u);
    animator->Advance(0.6f);  // one long update crosses two loop ends
    EXPECT_EQ(log->events.size(), 6u);
}

TEST_F(AnimatorTest, AnEventThatHidesTheObjectEndsTheUpdateAndTheNextShowStartsFresh) {
    AnimatorControllerDesc desc;
    desc.parameters = {{"Vanish", ParameterType::Trigger}, {"Seen", ParameterType::Bool}};
    AnimatorState vanish = State("Vanish", 0.5f);
    // Both events fall at 0.5 s. SetDisable is raised first and hides the object before the turn
    // of "After" comes.
    vanish.events = {{"SetDisable", std::nullopt}, {"After", 0.5f}};
    vanish.tracks = {Track("", TrackProperty::Scale, {{0, glm::vec4(1)}, {0.5f, glm::vec4(0)}})};
    desc.states = {State("Shown"), vanish};
    desc.transitions = {Go("*", "Vanish", {If("Vanish")})};
    auto* animator = Animate(Make(desc));
    log->hideOn = "SetDisable";
    animator->SetBool("Seen", true);
    animator->SetTrigger("Vanish");
    // 36 frames: one enters Vanish, 30 bring it to 0.5 s, and the rest find the object hidden.
    game.StepSeconds(0.6);
    EXPECT_EQ(log->events, std::vector<std::string>{"SetDisable"});  // "After" was not raised on a hidden object
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(1));  // back to its rest pose

    object->SetActive(true);
    // No frame is stepped after showing the object, so the reset to the first state and to default
    // parameters does not wait for an update.
    EXPECT_EQ(animator->CurrentStateName(), "Shown");
    EXPECT_FALSE(animator->GetBool("Seen"));
}

// A popup's Sync hides it and opens the next one: the animators swap in the
// middle of the animation phase, and each still advances once a frame.
class OpenNext : public platform::Component {
public:
    void OnAnimationEvent(std::string_view event) override {
        if (event != "Sync") return;
        // Hides its own object before showing the next, so the running update loses one animator
        // and gains another. The test must set next before Sync can arrive.
        GetGameObject().SetActive(false);
        next->SetActive(true);
    }
    GameObject* next = nullptr;
};

TEST_F(AnimatorTest, AnimatorsSwappedByAnEventEachAdvanceOnceAFrame) {
    AnimatorControllerDesc desc;
    AnimatorState show = State("Show", 0.5f);
    show.events = {{"Sync", std::nullopt}};
    desc.states = {show};
    auto controller = Make(desc);
    GameObject* second = GameObject::Create("PopupSelection");
    auto* secondAnimator = second->AddComponent<Animator>();
    secondAnimator->SetController(controller);
    second->SetActive(false);
    GameObject* first = GameObject::Create("PopupInfo");
    first->AddComponent<OpenNext>()->next = second;
    first->AddComponent<Animator>()->SetController(controller);

    // Frame 30 brings the first popup to its end at 0.5 s, and its Sync makes the swap within that
    // frame.
    game.StepFrames(30);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
    game.StepFrames(12);
    // 12 frames are 0.2 s of 0.5 s, or 0.4. The frame that opened this popup adds nothing;
    // counting it would give 13/30.
    EXPECT_NEAR(secondAnimator->NormalizedTime(), 12.0f / 30, 1e-4);
    second->SetActive(false);  // no animator left in the world, then one again
    second->SetActive(true);
    game.StepFrames(6);
    // Hiding reset the time, so the six frames count from 0 and not from 12/30.
    EXPECT_NEAR(secondAnimator->NormalizedTime(), 6.0f / 30, 1e-4);
}

TEST_F(AnimatorTest, ExitTimesWaitForTheirPointAndLoopsOfferItOncePerLoop) {
    AnimatorControllerDesc desc;
    desc.parameters = {{"Done", ParameterType::Bool}};
    desc.states = {State("Serve"), State("Skate", 1, true), State("Idle")};
    desc.transitions = {Go("Serve", "Skate", {}, 0.75f), Go("Skate", "Idle", {If("Done")}, 0.5f)};
    auto* animator = Animate(Make(desc));
    game.StepFrames(44);
    EXPECT_EQ(animator->CurrentStateName(), "Serve");
    game.StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Skate");

    game.StepFrames(40);  // past the loop's midpoint, before Done holds
    animator->SetBool("Done", true);
    // 40 frames left Skate at 0.667, past its 0.5 point. With 49 more it stands at 89/60, about
    // 1.483, and one more reaches 1.5.
    game.StepFrames(49);
    EXPECT_EQ(animator->CurrentStateName(), "Skate");  // waits for the next midpoint, 1.5 loops in
    game.StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, IntegerConditionsPickTheCameraPosition) {
    AnimatorControllerDesc desc;
    desc.parameters = {{"Position", ParameterType::Int}};
    desc.states = {State("MainMenu"), State("Restaurant"), State("Shop")};
    desc.transitions = {Go("*", "MainMenu", {Equals("Position", 0)}), Go("*", "Restaurant", {Equals("Position", 1)}),
                        Go("*", "Shop", {Equals("Position", 2)})};
    auto* animator = Animate(Make(desc));
    // Begins with 2, since the animator already starts in MainMenu and 0 would show no change. 7
    // fits no transition: the state stays while the parameter keeps the new value.
    const std::pair<int, const char*> steps[] = {{2, "Shop"}, {1, "Restaurant"}, {7, "Restaurant"}, {0, "MainMenu"}};
    for (const auto& [position, state] : steps) {
        animator->SetInteger("Position", position);
        game.StepFrames(1);
        EXPECT_EQ(animator->CurrentStateName(), state) << position;
        EXPECT_EQ(animator->GetInteger("Position"), position);
    }
}

TEST_F(AnimatorTest, TracksReachTheirKeysAtTheirTimes) {
    AnimatorControllerDesc desc;
    AnimatorState wave = State("Wave", 1);
    // A path names children from the animator's object down. A key's ease shapes the stretch that
    // begins at that key, so QuadIn on the 0.5 s key bends only the way back to 0. An alpha track
    // takes its value from the key's x and wins over the alpha of the colour track, which stays 1.
    wave.tracks = {
        Track("Body", TrackProperty::Position,
              {{0, glm::vec4(0), Ease::Linear}, {0.5f, glm::vec4(1, 2, 3, 0), Ease::QuadIn}, {1, glm::vec4(0)}}),
        Track("Body/Arm", TrackProperty::Rotation, {{0, glm::vec4(0)}, {1, glm::vec4(0, 0, 90, 0)}}, true),
        Track("Body", TrackProperty::Scale, {{0.5f, glm::vec4(1)}, {1, glm::vec4(2, 2, 2, 0)}}),
        Track("Badge", TrackProperty::Color, {{0, glm::vec4(1)}, {1, glm::vec4(1, 0, 0, 1)}}),
        Track("Badge", TrackProperty::Alpha, {{0, glm::vec4(1, 0, 0, 0)}, {1, glm::vec4(0)}}),
    };
    desc.states = {wave};
    object = GameObject::Create("Customer");
    GameObject* body = GameObject::Create("Body", object);
    GameObject* arm = GameObject::Create("Arm", body);
    // Set before the animator exists, so 90 degrees about y is the arm's rest rotation, which the
    // relative track builds on.
    arm->GetTransform().SetLocalEulerAngles({0, 90, 0});
    Tint* badge = GameObject::Create("Badge", object)->AddComponent<Tint>();
    object->AddComponent<Animator>()->SetController(Make(desc));

    auto& bodyTransform = body->GetTransform();
    game.StepFrames(15);  // 0.25 s
    EXPECT_NEAR(bodyTransform.LocalPosition().x, 0.5f, 1e-4);
    EXPECT_NEAR(bodyTransform.LocalScale().x, 1.0f, 1e-6);  // held at its first key
    game.StepFrames(15);                                    // 0.5 s
    EXPECT_NEAR(glm::distance(bodyTransform.LocalPosition(), glm::vec3(1, 2, 3)), 0, 1e-4);
    game.StepFrames(15);  // 0.75 s: a quadratic ease-in is a quarter of the way
    EXPECT_NEAR(bodyTransform.LocalPosition().z, 3 - 0.25f * 3, 1e-3);
    EXPECT_NEAR(bodyTransform.LocalScale().y, 1.5f, 1e-3);
    EXPECT_NEAR(badge->color.g, 0.25f, 1e-3);
    EXPECT_NEAR(badge->color.a, 0.25f, 1e-3);
    game.StepFrames(15);  // 1 s: the last keys, turned after the arm's own rest rotation
    EXPECT_NEAR(glm::length(bodyTransform.LocalPosition()), 0, 1e-4);
    const glm::vec3 euler = arm->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(euler.y, 90, 0.01);
    EXPECT_NEAR(euler.z, 90, 0.01);
    EXPECT_NEAR(glm::distance(badge->color, glm::vec4(1, 0, 0, 0)), 0, 1e-4);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesNormalAnimatorsAndNotUnscaledOnes) {
    AnimatorControllerDesc desc;
    desc.parameters = {{"Go", ParameterType::Trigger}};
    AnimatorState move = State("Move", 1);
    move.tracks = {Track("", TrackProperty::Position, {{0, glm::vec4(0)}, {1, glm::vec4(10, 0, 0, 0)}})};
    desc.states = {move, State("Next")};
    desc.transitions = {Go("Move", "Next", {If("Go")})};
    auto controller = Make(desc);
    auto* game_ = Animate(controller);
    GameObject* popup = GameObject::Create("Popup");
    auto* ui = popup->AddComponent<Animator>();
    ui->SetController(controller);
    ui->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);

    game.StepFrames(30);
    platform::Time::SetTimeScale(0);
    // Set on the scaled animator only. Parameters belong to each animator and not to the shared
    // controller, so the popup stays in Move.
    game_->SetTrigger("Go");
    game.StepFrames(30);
    // Stopped after 30 frames, halfway to 10, while the popup went on for the full 60.
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 5, 1e-3);
    EXPECT_EQ(game_->CurrentStateName(), "Move");  // not even transitions run
    EXPECT_NEAR(popup->GetTransform().LocalPosition().x, 10, 1e-3);

    platform::Time::SetTimeScale(0.5f);
    // The trigger waited through the freeze, and the first frame in which time runs again takes
    // it, even at half speed.
    game.StepFrames(1);
    EXPECT_EQ(game_->CurrentStateName(), "Next");
}

TEST_F(AnimatorTest, SpeedsScaleTheStateTime) {
    AnimatorControllerDesc desc;
    desc.parameters = {{"Speed", ParameterType::Float, 1}};
    AnimatorState cook = State("Cooking", 1, true);
    cook.speedParameter = "Speed";
    cook.speed = 0.5f;
    desc.states = {cook};
    auto* animator = Animate(Make(desc));
    animator->SetFloat("Speed", 4);
    game.StepFrames(15);  // 0.25 s × 0.5 × 4
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4);
    // The animator's own speed is a third factor beside the state's speed and the parameter, so 0
    // holds the state where it is.
    animator->SetSpeed(0);
    game.StepFrames(15);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4);
}

TEST_F(AnimatorTest, CrossFadesBlendFromThePoseWhereTheTransitionStarted) {
    AnimatorControllerDesc desc;
    desc.parameters = {{"IsOpen", ParameterType::Bool}};
    AnimatorState closed = State("Closed");
    // A single key holds its value for the whole state, so any z strictly between 0 and 4 comes
    // from a blend.
    closed.tracks = {Track("Leaf", TrackProperty::Position, {{0, glm::vec4(0)}})};
    AnimatorState open = State("Open");
    open.tracks = {Track("Leaf", TrackProperty::Position, {{0, glm::vec4(0, 0, 4, 0)}})};
    desc.states = {closed, open};
    desc.transitions = {Go("Closed", "Open", {If("IsOpen")}, std::nullopt, 0.5f),
                        Go("Open", "Closed", {IfNot("IsOpen")}, std::nullopt, 0.5f)};
    object = GameObject::Create("Door");
    GameObject* leaf = GameObject::Create("Leaf", object);
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(Make(desc));

    animator->SetBool("IsOpen", true);
    // This frame only starts the 0.5 s blend; the 15 after it cover half of it, from 0 to 2.
    game.StepFrames(1);
    EXPECT_TRUE(animator->IsInTransition());
    game.StepFrames(15);
    EXPECT_NEAR(leaf->GetTransform().LocalPosition().z, 2, 1e-3);
    animator->SetBool("IsOpen", false);  // turns back halfway: blends from z = 2 to 0
    game.StepFrames(1);
    game.StepFrames(15);
    // Halfway from 2 to 0. A blend from Open's own z of 4 would give 2 here.
    EXPECT_NEAR(leaf->GetTransform().LocalPosition().z, 1, 1e-3);
    game.StepFrames(15);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(leaf->GetTransform().LocalPosition().z, 0, 1e-4);
}

TEST_F(AnimatorTest, ParametersSetBeforeTheControllerArrivesAreKept) {
    object = GameObject::Create("Waiter");
    auto* animator = object->AddComponent<Animator>();
    // Without a controller there is no parameter list to check against, so the values are held
    // until SetController. Both are needed later: CheckEat and IsEat together lead to Eat.
    animator->SetBool("IsEat", true);
    animator->SetTrigger("CheckEat");
    EXPECT_TRUE(animator->GetBool("IsEat"));
    EXPECT_EQ(animator->CurrentStateName(), "");

    testsupport::LogCapture logs;
    animator->SetFloat("Unknown", 2);
    animator->SetController(Make(CustomerDesc()));
    game.StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Eat");
    EXPECT_EQ(logs.Count("has no parameter 'Unknown'"), 1);

    animator->SetInteger("IsEat", 3);  // the wrong kind is refused, once in the log
    animator->SetInteger("IsEat", 4);
    EXPECT_TRUE(animator->GetBool("IsEat"));
    EXPECT_EQ(logs.Count("has 'IsEat' as a bool, not a int"), 1);
}

TEST_F(AnimatorTest, AMissingPartIsReportedOnceAndTheRestStillMoves) {
    AnimatorControllerDesc desc;
    AnimatorState idle = State("Idle", 1, true);
    idle.tracks = {Track("Hat", TrackProperty::Position, {{0, glm::vec4(0)}, {1, glm::vec4(1)}}),
                   Track("", TrackProperty::Position, {{0, glm::vec4(0)}, {1, glm::vec4(2)}})};
    desc.states = {idle};
    // Capturing starts before the animator is made, so the report is counted whether it comes
    // during setup or during a frame.
    testsupport::LogCapture logs;
    Animate(Make(desc));
    game.StepFrames(30);
    EXPECT_EQ(logs.Count("finds no part 'Hat'"), 1);
    // 0.5 s is half of the one-second way from 0 to 2.
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 1, 1e-3);
}

}  // namespace

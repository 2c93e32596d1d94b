/*
 * Tests loading and validation of animator controllers, and plays some of the game's own
 * controller files on real objects. The files come through the default asset source or the asset
 * manager; bad descriptions are built as JSON in memory and go straight to FromJson. In the
 * playback tests an Animator moves its object and sends events to the Recorder beside it while the
 * harness steps frames. The expected times are counted in frames of 1/60 s.
 */
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ColorTarget.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/AssetSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using namespace platform::anim;
using nlohmann::json;
using platform::GameObject;

// Addresses carry no extension; loading adds ".json", as the log text in the last test shows.
std::shared_ptr<AnimatorController> Sample(const char* address) {
    return AnimatorController::Load(platform::AssetSource::Default(), address);
}

class Recorder : public platform::Component {
public:
    // The view is copied into a string, since its text need not outlive the call.
    void OnAnimationEvent(std::string_view event) override { events.emplace_back(event); }
    std::vector<std::string> events;
};

class Image : public platform::Component, public ColorTarget {
public:
    glm::vec4 GetColor() const override { return color; }
    void SetColor(const glm::vec4& value) override { color = value; }
    // Alpha starts at 0.5, which is neither end of the popup's fade, so reading 0 or 0.7 later
    // proves that the animator wrote it.
    glm::vec4 color{0, 0, 0, 0.5f};
};

class ControllerTest : public ::testing::Test {
protected:
    testsupport::Harness game;
};

TEST_F(ControllerTest, TheSampleControllersLoadWithTheParametersTheGameSets) {
    const std::pair<const char*, std::vector<const char*>> samples[] = {
        {"anim/Customer", {"CheckEat", "Wait", "Standing", "IsEat", "IsAngry", "IsRotate"}},
        {"anim/Waiter", {"Speed", "IsIdle", "Falling", "Take_0", "Take_1", "Serve_0", "Serve_1", "NotEat", "Throw"}},
        {"anim/Obstacle", {"Speed", "Wait", "IsThrow"}},
        {"anim/Banana", {"Vanish"}},
        {"anim/IceBlock", {"Shake"}},
        {"anim/FoodStand", {"IsCooking", "Serve_0", "Serve_1", "Speed"}},
        {"anim/TrashBin", {"Filling"}},
        {"anim/Door", {"IsOpen"}},
        {"anim/Popup", {"Event"}},
        {"anim/MainCamera", {"Position"}},
    };
    for (const auto& [address, parameters] : samples) {
        auto controller = Sample(address);
        // ASSERT leaves the test on a null controller, which the lines below would dereference.
        ASSERT_TRUE(controller) << address;
        EXPECT_EQ(controller->Address(), address);
        for (const char* parameter : parameters)
            EXPECT_TRUE(controller->FindParameter(parameter)) << address << parameter;
    }
}

TEST_F(ControllerTest, APopupRaisesSyncAtTheEndOfShowAndOfHideWhileTimeStands) {
    GameObject* popup = GameObject::Create("PopupInfo");
    auto* overlay = GameObject::Create("Overlay", popup)->AddComponent<Image>();
    GameObject* content = GameObject::Create("Content", popup);
    auto* sync = popup->AddComponent<Recorder>();
    auto* animator = popup->AddComponent<Animator>();
    animator->SetController(Sample("anim/Popup"));
    // Unscaled time lets the popup play on after the time scale drops to 0 below.
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    game.StepFrames(1);
    EXPECT_EQ(content->GetTransform().LocalScale(), glm::vec3(0));
    EXPECT_EQ(overlay->color.a, 0.0f);

    platform::Time::SetTimeScale(0);  // the pause popup stops the game once shown
    animator->SetInteger("Event", 1);
    game.StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Show");
    // Long enough to pass the end of Show. Finding a single Sync also shows that the finished
    // state does not repeat its event.
    game.StepSeconds(0.3);
    EXPECT_EQ(sync->events, std::vector<std::string>{"Sync"});
    EXPECT_NEAR(content->GetTransform().LocalScale().x, 1, 1e-4);
    EXPECT_NEAR(overlay->color.a, 0.7f, 1e-4);
    EXPECT_EQ(overlay->color.r, 0.0f);  // a fade leaves the colour alone

    animator->SetInteger("Event", -1);
    game.StepSeconds(0.25);
    EXPECT_EQ(sync->events.size(), 2u);
    EXPECT_NEAR(content->GetTransform().LocalScale().x, 0, 1e-4);
    game.StepSeconds(1);
    EXPECT_EQ(sync->events.size(), 2u);
}

TEST_F(ControllerTest, ABananaPeelAsksToBeHiddenWhenItsVanishEnds) {
    GameObject* peel = GameObject::Create("Banana");
    auto* recorder = peel->AddComponent<Recorder>();
    auto* animator = peel->AddComponent<Animator>();
    animator->SetController(Sample("anim/Banana"));
    // These two seconds at rest must raise no event either, since the list is not cleared before
    // it is checked.
    game.StepSeconds(2);
    animator->SetTrigger("Vanish");
    // The first frame enters Vanish at time 0, so 30 frames bring it to 29/60 s. The 31st reaches
    // 0.5 s, where the state ends and raises its event.
    game.StepFrames(30);
    EXPECT_TRUE(recorder->events.empty());
    game.StepFrames(1);
    EXPECT_EQ(recorder->events, std::vector<std::string>{"SetDisable"});
    EXPECT_NEAR(peel->GetTransform().LocalScale().x, 0, 1e-4);
}

TEST_F(ControllerTest, TheCameraReportsTheEndOfEachMove) {
    GameObject* camera = GameObject::Create("Main Camera");
    auto* recorder = camera->AddComponent<Recorder>();
    auto* animator = camera->AddComponent<Animator>();
    animator->SetController(Sample("anim/MainCamera"));
    game.StepSeconds(1.5);
    // Drops whatever the camera's start has raised, so the list holds only events of the move
    // under test.
    recorder->events.clear();
    const glm::vec3 menu = camera->GetTransform().LocalPosition();

    animator->SetInteger("Position", 1);  // Restaurant
    // One frame enters the state and 30 advance it by 0.5 s; the 30 after that complete the second
    // at which the move ends.
    game.StepFrames(31);
    const glm::vec3 halfway = camera->GetTransform().LocalPosition();
    EXPECT_GT(halfway.y, menu.y + 1);
    EXPECT_TRUE(recorder->events.empty());
    game.StepFrames(30);
    EXPECT_EQ(recorder->events, std::vector<std::string>{"OnCameraFinishAnimating"});
    EXPECT_NEAR(camera->GetTransform().LocalPosition().y, 15.5f, 1e-3);
}

TEST_F(ControllerTest, AControllerIsServedByTheAssetManagerByAddress) {
    auto* assets = GameObject::Create("Manager")->AddComponent<platform::AssetManager>();
    auto load = assets->LoadAssetAsync<AnimatorController>("anim/Door");
    game.StepFrames(1);
    ASSERT_TRUE(load.Result());
    // FindState gives a position in the state list counted from 0: Open is the second state.
    EXPECT_EQ(load.Result()->FindState("Open"), std::optional<size_t>(1));
}

json Controller(json states, json transitions = json::array(), json parameters = json::array()) {
    // Each inner pair starts with a string, so the JSON library builds an object from the list and
    // not an array. Parts that a case leaves out become empty arrays.
    return {{"parameters", parameters}, {"states", states}, {"transitions", transitions}};
}

TEST_F(ControllerTest, BadDescriptionsAreRefusedWithWhereAndWhat) {
    const json idle = {{"name", "Idle"}};
    // json::array keeps the outer list an array: one parameter object inside a list.
    const json trigger = json::array({{{"name", "Go"}, {"type", "trigger"}}});
    // Each row pairs a description with a fragment of its message, not the whole text. The key at
    // 2 s is too late because its state sets no duration and the default is shorter. "Go" exists
    // but is a trigger, so testing it with "equals" is refused with the same words as the
    // undeclared "Jump". Messages number states from 0 and tracks from 1.
    const struct {
        json data;
        const char* error;
    } cases[] = {
        {Controller(json::array()), "there are no states"},
        {Controller({idle, idle}), "state 'Idle' is unnamed, named '*' or named twice"},
        {Controller({{{"name", "Idle"}, {"loops", true}}}), "states[0]: has an unknown member 'loops'"},
        {Controller({{{"name", "Idle"}, {"duration", 0}}}), "state 'Idle' needs a duration above 0 seconds"},
        {Controller({{{"name", "Idle"},
                      {"tracks", {{{"property", "position"}, {"keys", {{{"time", 2}, {"value", {0, 0, 0}}}}}}}}}}),
         "track 1 ('') has a key at 2.000000 s, past the state's duration"},
        {Controller(
             {{{"name", "Idle"},
               {"tracks",
                {{{"property", "color"}, {"relative", true}, {"keys", {{{"time", 0}, {"value", {1, 1, 1}}}}}}}}}}),
         "is relative, which only position, rotation and scale tracks can be"},
        {Controller(
             {{{"name", "Idle"},
               {"tracks", {{{"property", "scale"}, {"keys", {{{"time", 0}, {"value", 1}, {"ease", "bouncy"}}}}}}}}}),
         "is no known ease: 'bouncy'"},
        {Controller({{{"name", "Idle"}, {"tracks", {{{"property", "spin"}, {"keys", json::array()}}}}}}),
         "must be position, rotation, scale, color or alpha, not 'spin'"},
        {Controller({idle}, {{{"from", "Idle"}, {"to", "Run"}, {"exitTime", 1}}}), "names a state that does not exist"},
        {Controller({idle}, {{{"from", "*"}, {"to", "Idle"}}}), "needs a condition or an exit time"},
        {Controller({idle}, {{{"from", "*"}, {"to", "Idle"}, {"conditions", {{{"if", "Jump"}}}}}}, trigger),
         "tests 'Jump', which is no parameter of a fitting type"},
        {Controller({idle}, {{{"from", "*"}, {"to", "Idle"}, {"conditions", {{{"param", "Go"}, {"equals", 1}}}}}},
                    trigger),
         "tests 'Go', which is no parameter of a fitting type"},
        {Controller({idle}, json::array(), {{{"name", "Speed"}, {"type", "double"}}}),
         "must be trigger, bool, int or float"},
        {Controller({{{"name", "Idle"}, {"speedParameter", "Go"}}}, json::array(), trigger),
         "which is no float parameter"},
        {Controller({{{"name", "Idle"}, {"events", {{{"name", "Sync"}, {"time", "start"}}}}}}),
         "must be seconds or \"end\""},
        {json{{"states", {idle}}, {"defaultState", "Walk"}}, "the default state 'Walk' does not exist"},
        {json::array(), "the controller: must be an object"},
    };
    for (const auto& c : cases) {
        std::string error;
        // A refusal has two halves: a null result and a filled message. The expected fragment is
        // printed to tell which row failed.
        EXPECT_FALSE(AnimatorController::FromJson(c.data, &error)) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    }
}

TEST_F(ControllerTest, AFileThatIsNoControllerLogsAndLoadsNothing) {
    testsupport::LogCapture logs;
    // Load reports a bad file by returning null and logging; an exception here would fail the
    // test.
    EXPECT_FALSE(AnimatorController::Load(platform::AssetSource::Default(), "data/StaticStage"));
    EXPECT_TRUE(logs.Contains("[ANIM] Animator controller 'data/StaticStage.json'"));
}

}  // namespace

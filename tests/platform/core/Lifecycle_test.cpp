/*
 * Checks in which order and when components receive their callbacks, and how objects behave in the
 * hierarchy. Recorder components write "name.Callback" lines into a shared journal, and each
 * lifecycle test compares the whole list, so an extra, missing or misplaced call fails it.
 * Activation and adding components call Awake and OnEnable at once, whereas Start, the update
 * passes and destruction need a frame to be stepped. The hierarchy tests read transforms and
 * lookups directly and use no journal.
 */
#include "platform/core/GameObject.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::GameObject;

// Points to the running test's log and is null between tests; callbacks that arrive then are
// dropped.
std::vector<std::string>* journal = nullptr;

// Overrides each lifecycle callback the tests look at and notes it under the name given, so
// several recorders can share one journal.
class Recorder : public platform::Component {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) {
        if (journal) journal->push_back(name_ + "." + what);
    }
    std::string name_;
};

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() { journal = &log; }
    // Runs before the members are destroyed. log goes first and game after it, so callbacks from
    // the harness shutting down must no longer find the journal.
    ~LifecycleTest() override { journal = nullptr; }
    // With this step the expected lists below hold exactly one FixedUpdate per frame.
    testsupport::Harness game{0.02f};
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, FirstFrameRunsAwakeEnableStartThenTheFrameOrder) {
    GameObject* o = GameObject::Create("a");
    o->AddComponent<Recorder>("a");
    // The second frame shows that Awake, OnEnable and Start are not repeated.
    game.StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                              "a.LateUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenFirstActivated) {
    GameObject* parent = GameObject::Create("parent");
    // Switched off before the child exists, so the recorder is added to an object that has never
    // been active in the hierarchy.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>("c");
    game.StepFrames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    // Both calls come from within SetActive; no frame has been stepped since.
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    log.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));  // Awake only once
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesAndStartWaitsForEnable) {
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>("r");
    // AddComponent has already run Awake and OnEnable, so disabling adds OnDisable, and the frame
    // that follows passes without Start.
    r->SetEnabled(false);
    game.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    log.clear();
    r->SetEnabled(true);
    game.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>("r");
    GameObject* child = GameObject::Create("child", o);
    child->AddComponent<Recorder>("k");
    game.StepFrames(1);
    log.clear();
    // Turns false once its object is gone, so it can be tested after the destruction, when o must
    // not be used.
    platform::Ref<GameObject> ref(o);
    GameObject::Destroy(o);
    EXPECT_TRUE(ref);  // still there during the frame
    game.StepFrames(1);
    EXPECT_FALSE(ref);
    // The object still lives through the frame that destroys it, so other calls may stand earlier
    // in the log; only the last four entries are compared. The parent is torn down completely
    // before its child.
    const std::vector<std::string> teardown(log.end() - 4, log.end());
    EXPECT_EQ(teardown, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy", "k.OnDisable", "k.OnDestroy"}));
}

TEST_F(LifecycleTest, NeverActiveObjectGetsNoOnDestroy) {
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    // The object is already inactive, so Awake never runs, and without Awake there is no OnDestroy
    // either.
    o->AddComponent<Recorder>("r");
    GameObject::Destroy(o);
    game.StepFrames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : platform::Component {
        void Update() override {
            // Adds the recorder in the middle of the Update pass. It wakes at once but gets no
            // LateUpdate in the same frame, since its Start is still to come.
            if (!spawned) GetGameObject().AddComponent<Recorder>("late");
            spawned = true;
        }
        bool spawned = false;
    };
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Spawner>();
    game.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    log.clear();
    game.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

// A pass calls the classes that override its function, also through a class
// between them and Component, and keeps the order the components were added.
class LateOnly : public platform::Component {
protected:
    void LateUpdate() override {
        if (journal) journal->push_back("late-only.LateUpdate");
    }
};
// Overrides nothing itself, to show that an override inherited from a class in between still
// counts.
class InheritsLate : public LateOnly {};

// Checked while compiling: kValue is a set of bits, one for each pass the class overrides, so a
// Recorder has all three.
static_assert(platform::FramePassesOf<LateOnly>::kValue == platform::kLateUpdatePass);
static_assert(platform::FramePassesOf<InheritsLate>::kValue == platform::kLateUpdatePass);
static_assert(platform::FramePassesOf<Recorder>::kValue ==
              (platform::kFixedUpdatePass | platform::kUpdatePass | platform::kLateUpdatePass));

TEST_F(LifecycleTest, EachPassCallsTheClassesThatTakePartInItInTheOrderAdded) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>("a");
    o->AddComponent<InheritsLate>();
    o->AddComponent<Recorder>("b");
    game.StepFrames(1);
    // Drops the first frame with its Awake, OnEnable and Start calls, leaving one plain frame to
    // compare.
    log.clear();
    game.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                                              "late-only.LateUpdate", "b.LateUpdate"}));
}

TEST(Hierarchy, ReparentingKeepsWorldPositionAndOrdersSiblings) {
    testsupport::Harness game;
    GameObject* a = GameObject::Create("a");
    a->GetTransform().SetLocalPosition({1, 0, 0});
    a->GetTransform().SetLocalEulerAngles({0, 90, 0});
    GameObject* b = GameObject::Create("b");
    b->GetTransform().SetPosition({1, 0, 2});
    // SetParent keeps the world position, so the local one has to be worked out anew from the
    // parent's position and turn.
    b->SetParent(a);
    EXPECT_NEAR(b->GetTransform().Position().z, 2.0f, 1e-5f);
    EXPECT_NEAR(b->GetTransform().Position().x, 1.0f, 1e-5f);
    // yaw 90 turns +Z onto +X: the child sits on the parent's forward axis
    EXPECT_NEAR(b->GetTransform().LocalPosition().z, 0.0f, 1e-5f);
    // The world offset from a to b is (0, 0, 2). Yaw 90 turns the parent's +X onto world -Z, so
    // the offset is -2 along its local X and 0 along its local Z.
    EXPECT_NEAR(b->GetTransform().LocalPosition().x, -2.0f, 1e-5f);
    const glm::vec3 forward = a->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);

    GameObject* c = GameObject::Create("c", a);
    // c was added after b; moving it to the front pushes b from index 0 to 1.
    c->SetSiblingIndex(0);
    EXPECT_EQ(a->GetChild(0), c);
    EXPECT_EQ(b->GetSiblingIndex(), 1u);
    EXPECT_EQ(game.World().Find("a/b"), b);
    // b is already a child of a, so this would close a loop in the hierarchy.
    EXPECT_THROW(a->SetParent(b), std::invalid_argument);
}

TEST(Hierarchy, ComponentLookupsRespectActiveState) {
    testsupport::Harness game;
    struct Marker : platform::Component {};
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root);
    auto* marker = child->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), marker);
    child->SetActive(false);
    // Lookups leave out inactive objects unless true is passed, both below an object and in the
    // whole world.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
    EXPECT_EQ(game.World().FindObjectsOfType<Marker>().size(), 0u);
    EXPECT_EQ(game.World().FindObjectsOfType<Marker>(true).size(), 1u);
}

}  // namespace

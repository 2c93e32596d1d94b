/*
 * Checks how a behavior tree runs JSON scripts: which tasks a tick calls, in what order, and which
 * status comes back. The fixture registers three tasks whose lambdas append to a shared call list,
 * so a test loads a script, ticks by hand with a fixed step and compares that list. Parsing is
 * tested apart, without a tree, through the exceptions it throws.
 */
#include "platform/ai/BehaviorTree.h"
#include "platform/core/GameObject.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using platform::ai::BehaviorScript;
using platform::ai::BehaviorTree;
using platform::ai::TaskArgs;
using platform::ai::TaskStatus;

class TreeTest : public ::testing::Test {
protected:
    TreeTest() {
        tree = platform::GameObject::Create("walker")->AddComponent<BehaviorTree>();
        tree->RegisterTask("Log", [this](const TaskArgs& a) {
            calls.push_back(a.String(0));
            return TaskStatus::Success;
        });
        tree->RegisterTask("Fail", [this](const TaskArgs&) {
            calls.push_back("fail");
            return TaskStatus::Failure;
        });
        tree->RegisterTask("Walk", [this](const TaskArgs& a) {
            calls.push_back("walk");
            // Counts calls across ticks: with an argument of 3 it answers Running twice and
            // Success on the third call. The count lives in the fixture, so Reset on the tree does
            // not clear it.
            return ++steps >= a.Int(0) ? TaskStatus::Success : TaskStatus::Running;
        });
    }
    void Use(const char* json) { tree->SetScript(BehaviorScript::Parse(nlohmann::json::parse(json), "test")); }

    testsupport::Harness game;
    BehaviorTree* tree = nullptr;
    std::vector<std::string> calls;
    int steps = 0;
};

TEST_F(TreeTest, SequenceChainsInstantTasksAndResumesARunningOne) {
    Use(R"({"root":{"sequence":[{"task":"Log","args":["a"]},{"task":"Walk","args":[3]},{"task":"Log","args":["b"]}]}})");
    EXPECT_EQ(tree->Tick(0.02f), TaskStatus::Running);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "walk"}));
    EXPECT_EQ(tree->Tick(0.02f), TaskStatus::Running);
    // The third walk call succeeds and the sequence goes on to "b" within the same tick.
    EXPECT_EQ(tree->Tick(0.02f), TaskStatus::Success);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "walk", "walk", "walk", "b"}));
    EXPECT_TRUE(tree->IsComplete());
    EXPECT_EQ(tree->Tick(0.02f), TaskStatus::Success);  // a finished script stays finished
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(TreeTest, SelectorRepeatAndWait) {
    Use(R"({"root":{"sequence":[
        {"selector":[{"task":"Fail"},{"task":"Log","args":["chosen"]},{"task":"Log","args":["never"]}]},
        {"repeat":2,"do":{"task":"Log","args":["r"]}},
        {"wait":0.1},
        {"task":"Log","args":["end"]}]}})");
    // Starts at 1 because the loop does not count the tick that ends the script: four Running
    // answers plus the last one make 5.
    int ticks = 1;
    while (tree->Tick(0.02f) == TaskStatus::Running) ++ticks;
    EXPECT_EQ(ticks, 5);  // the wait spans five ticks of 0.02 s
    EXPECT_EQ(calls, (std::vector<std::string>{"fail", "chosen", "r", "r", "end"}));
}

TEST_F(TreeTest, ResetStartsOverFromTheBeginning) {
    // 100 steps keep Walk running, so the sequence is still in progress when Reset comes.
    Use(R"({"root":{"sequence":[{"task":"Log","args":["start"]},{"task":"Walk","args":[100]}]}})");
    tree->Tick(0.02f);
    tree->Tick(0.02f);
    tree->Reset();
    tree->Tick(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "walk", "walk", "start", "walk"}));
}

TEST_F(TreeTest, UnknownTasksAreReportedAndFail) {
    testsupport::LogCapture logs;
    Use(R"({"root":{"sequence":[{"task":"Teleport"}]}})");
    EXPECT_FALSE(tree->Validate());
    EXPECT_TRUE(logs.Contains("'Teleport'"));
    EXPECT_EQ(tree->Tick(0.02f), TaskStatus::Failure);
}

TEST(BehaviorScript, MalformedScriptsNameThePlace) {
    // Each text is valid JSON, so the exception comes from the script rules and not from the JSON
    // parser.
    const char* bad[] = {R"({})", R"({"root":{"sequence":[]}})", R"({"root":{"sequence":[{"jump":1}]}})",
                         R"({"root":{"repeat":0,"do":{"task":"x"}}})", R"({"root":{"wait":-1}})"};
    for (const char* json : bad) {
        EXPECT_THROW(BehaviorScript::Parse(nlohmann::json::parse(json), "s"), std::invalid_argument) << json;
    }
    try {
        BehaviorScript::Parse(nlohmann::json::parse(R"({"root":{"sequence":[{"task":"a"},{"oops":1}]}})"), "s");
    } catch (const std::invalid_argument& e) {
        // Entries count from 0: the faulty second child is sequence[1].
        EXPECT_NE(std::string(e.what()).find("sequence[1]"), std::string::npos);
    }
}

}  // namespace

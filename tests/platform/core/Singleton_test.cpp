/*
 * Checks that the singleton base creates an instance on demand, settles on one when several exist
 * and answers null while quitting. Each test builds its own harness before touching Manager, and a
 * log capture counts the messages that go with each path. The quitting flag is static on
 * SingletonBase, so the test that sets it also clears it.
 */
#include "platform/core/Singleton.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class Manager : public platform::Singleton<Manager> {
public:
    int awakened = 0;

protected:
    void OnAwake() override { ++awakened; }
};

TEST(Singleton, CreatesOneNamedPersistentInstance) {
    testsupport::Harness game;
    testsupport::LogCapture logs;
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->awakened, 1);
    EXPECT_EQ(first->GetGameObject().Name(), "(Singleton)(anonymous namespace)::Manager");
    EXPECT_EQ(logs.Count("An instance is needed in the scene and no existing instances were found"), 1);
    game.World().LoadScene({});
    EXPECT_EQ(Manager::Instance(), first);  // survives the scene change
}

TEST(Singleton, KeepsTheFirstOfSeveralAndDestroysTheRest) {
    testsupport::Harness game;
    testsupport::LogCapture logs;
    // Both components exist before the first Instance call, so the lookup finds two and must
    // choose.
    auto* a = platform::GameObject::Create("a")->AddComponent<Manager>();
    auto* b = platform::GameObject::Create("b")->AddComponent<Manager>();
    // The Ref turns false once its object is destroyed, where a raw pointer would be left
    // dangling.
    platform::Ref<platform::GameObject> bObject(&b->GetGameObject());
    EXPECT_EQ(Manager::Instance(), a);
    EXPECT_TRUE(logs.Contains("There should never be more than one Singleton of type"));
    EXPECT_TRUE(logs.Contains("but 2 were found"));
    game.StepFrames(1);
    EXPECT_FALSE(bObject);
}

TEST(Singleton, AnswersNothingOnceQuitting) {
    testsupport::Harness game;
    Manager::Instance();
    platform::SingletonBase::SetQuitting(true);
    testsupport::LogCapture logs;
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance(), nullptr);
    // Two calls give two messages: the refusal is logged per call, not just once.
    EXPECT_EQ(logs.Count("Instance will not be returned because the application is quitting."), 2);
    platform::SingletonBase::SetQuitting(false);
}

}  // namespace

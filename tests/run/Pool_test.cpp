/*
 * Checks the object pools that lend out group bars and customer groups. Copies are made up front
 * from a named template, move between a free and a used list, and come back hidden and reset under
 * the pool. Groups have a pool by type behind one common interface.
 */
#include "RunFixture.h"
#include "platform/assets/Prefab.h"
#include "run/GroupBar.h"
#include "run/Poolers.h"
#include "run/RunPrefabs.h"

namespace {

using platform::GameObject;
using Tamri::GroupBar;
using Tamri::GroupBarPooler;

struct Pools : ::testing::Test {
    // The harness is a member and so already exists when this body runs. Registering must come
    // before the pool is added, because the pool finds its template by name.
    Pools() {
        Tamri::RunPrefabs::Register();
        pool = GameObject::Create("pool")->AddComponent<GroupBarPooler>(Tamri::RunPrefabs::kGroupBar, 3);
    }
    testsupport::Harness game;
    GroupBarPooler* pool = nullptr;
};

TEST_F(Pools, AreMadeHiddenUnderThePoolAndGrowBySizeWhenDry) {
    ASSERT_EQ(pool->Count(), 3u);
    for (GroupBar* bar : pool->GetAllFreeObjects()) {
        EXPECT_EQ(bar->GetGameObject().Parent(), &pool->GetGameObject());
        EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    }
    // The fourth request finds all 3 copies taken and adds another 3: 6 in total, 4 used and 2
    // free.
    for (int i = 0; i < 4; ++i) pool->GetObject();
    EXPECT_EQ(pool->Count(), 6u);
    EXPECT_EQ(pool->GetAllFreeObjects().size(), 2u);
    EXPECT_EQ(pool->GetAllUsedObjects().size(), 4u);
}

TEST_F(Pools, HandOutTheLastReturnedFirstAndLeaveShowingToTheCaller) {
    GroupBar* first = pool->GetObject();
    GroupBar* second = pool->GetObject();
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    // The free list works like a stack, so second, returned last, comes out first.
    pool->ReturnObject(first);
    pool->ReturnObject(second);
    EXPECT_EQ(pool->GetObject(), second);
    EXPECT_EQ(pool->GetObject(), first);
}

TEST_F(Pools, ReturningMovesTheCopyBackUnderThePoolHidden) {
    GroupBar* bar = pool->GetObject();
    GameObject* canvas = GameObject::Create("canvas");
    canvas->GetTransform().SetPosition({5, 0, 0});
    bar->GetGameObject().SetParent(canvas);
    bar->GetGameObject().SetActive(true);
    // An offset of its own under a moved parent shows that the return resets the local position
    // and not just the parent.
    bar->GetTransform().SetLocalPosition({1, 2, 3});
    pool->ReturnObject(bar);
    EXPECT_EQ(bar->GetGameObject().Parent(), &pool->GetGameObject());
    EXPECT_EQ(bar->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
}

TEST_F(Pools, ASecondReturnIsRefusedSoNoCopyIsHandedOutTwice) {
    testsupport::LogCapture logs;
    GroupBar* bar = pool->GetObject();
    pool->ReturnObject(bar);
    pool->ReturnObject(bar);
    EXPECT_TRUE(logs.Contains("[POOL] An object that is not in use was returned"));
    EXPECT_EQ(pool->Count(), 3u);
    // Had the second return been accepted, the bar would be free twice and both calls would give
    // the same pointer.
    EXPECT_NE(pool->GetObject(), pool->GetObject());
}

TEST_F(Pools, RefuseATemplateTheyCannotUse) {
    EXPECT_THROW(GameObject::Create("p")->AddComponent<GroupBarPooler>("NoSuchTemplate", 2), std::logic_error);
    // This template builds an object without a GroupBar, so the pool would have nothing to hand
    // out.
    platform::Prefab::Register("PlainObject", [](GameObject&) {});
    EXPECT_THROW(GameObject::Create("p")->AddComponent<GroupBarPooler>("PlainObject", 2), std::logic_error);
    // Size 0 is refused because a pool grows by its size and could never deliver a copy.
    EXPECT_THROW(GameObject::Create("p")->AddComponent<GroupBarPooler>(Tamri::RunPrefabs::kGroupBar, 0),
                 std::invalid_argument);
}

struct GroupPools : runtest::RunFixture {};

TEST_F(GroupPools, ListUsedGroupsByTypeWhateverTheOrderTheyWereTaken) {
    auto& groups = *restaurant->GroupPooler;
    Tamri::Group* family = groups.GetObject(GroupType::Family);
    Tamri::Group* couple = groups.GetObject(GroupType::Couple);
    Tamri::Group* teen = groups.GetObject(GroupType::TeenBoy);
    // The used list runs by type, not by time: family was taken first but comes last.
    EXPECT_EQ(groups.GetAllUsedObjects(), (std::vector<Tamri::Group*>{teen, couple, family}));
    // A value outside the known types gives null instead of a group.
    EXPECT_EQ(groups.GetObject(static_cast<GroupType>(7)), nullptr);
    groups.ReturnObject(couple);
    EXPECT_EQ(groups.GetAllUsedObjects(), (std::vector<Tamri::Group*>{teen, family}));
    EXPECT_EQ(family->Customers.size(), 4u);
    EXPECT_EQ(teen->Customers.size(), 1u);
}

}  // namespace

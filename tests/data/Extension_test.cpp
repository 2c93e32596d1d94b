/*
 * Exercises the cloning, shuffling, alpha and layer helpers of Extension. Cloning goes through
 * JSON, so the small records at the top define their conversions for it. Shuffling is made
 * repeatable by seeding the shared random source first. The fade tests run a real routine in a
 * harness world, stepping fixed frames and then checking the alpha, the number of completions and
 * whether a routine is left over.
 */
#include "data/Extension.h"
#include "platform/core/Layers.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

using Tamri::Extension;

// A record that keeps the order of a dictionary's keys, as the stored records do.
struct Progress {
    // An ordered object keeps insertion order where plain nlohmann::json sorts its keys. Starting
    // as an object makes an empty record serialize as {} and not as null.
    nlohmann::ordered_json Counts = nlohmann::ordered_json::object();
    std::vector<int> Days;
};
void to_json(nlohmann::ordered_json& j, const Progress& p) {
    j["Counts"] = p.Counts;
    j["Days"] = p.Days;
}
// at() throws on a missing key, so an incomplete record fails instead of being half filled.
void from_json(const nlohmann::ordered_json& j, Progress& p) {
    p.Counts = j.at("Counts");
    j.at("Days").get_to(p.Days);
}

struct Request {
    int Level = 0;
    std::string Name;
    int Secret = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Request, Level, Name, Secret)

struct Summary {
    int Level = 0;
    std::string Name;
};
// The default variant keeps a member's initial value when its key is absent, and keys it does not
// know, such as Secret, are ignored.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Summary, Level, Name)

TEST(Clone, DeepCopyKeepsMemberOrder) {
    Progress source;
    source.Counts["Zeta"] = 1;
    source.Counts["Alpha"] = 2;
    source.Days = {3, 1};
    Progress copy = Extension::Clone<Progress>(source);
    copy.Days.push_back(9);
    ASSERT_EQ(copy.Counts.size(), 2u);
    // Sorted keys would put Alpha first.
    EXPECT_EQ(copy.Counts.begin().key(), "Zeta");
    EXPECT_EQ(source.Days.size(), 2u);
}

TEST(Clone, ConvertsBetweenRecordsByMemberName) {
    const Summary summary = Extension::Clone<Summary>(Request{4, "Couple", 77});
    EXPECT_EQ(summary.Level, 4);
    EXPECT_EQ(summary.Name, "Couple");
}

TEST(CloneJson, NoneGivesNone) {
    EXPECT_FALSE(Extension::CloneJson<Progress>(nullptr).has_value());
    EXPECT_FALSE(Extension::CloneJson(std::optional<Progress>{}).has_value());
    Progress source;
    source.Days = {5};
    EXPECT_EQ(Extension::CloneJson(&source)->Days, std::vector<int>{5});
}

TEST(Shuffle, KeepsTheElementsAndReachesEveryOrder) {
    // A fixed seed makes the counts below the same on each run, so the lower bound cannot fail by
    // chance.
    platform::Random::Seed(3);
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 600; ++i) {
        std::vector<int> items{1, 2, 3};
        Extension::Shuffle(items);
        std::vector<int> sorted = items;
        std::ranges::sort(sorted);
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        ++orders[items];
    }
    // Three different items have 3! = 6 orders.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_GT(count, 60);  // about 100 each

    std::array<std::string, 1> single{"only"};
    Extension::Shuffle(single);
    // An empty container has no last index to start from, so the call must simply return.
    std::vector<int> empty;
    Extension::Shuffle(empty);
    EXPECT_EQ(single[0], "only");
}

TEST(Shuffle, SameSeedSameOrder) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    platform::Random::Seed(11);
    Extension::Shuffle(a);
    // Seeding again restarts the random sequence, so both shuffles draw the same numbers.
    platform::Random::Seed(11);
    Extension::Shuffle(b);
    EXPECT_EQ(a, b);
}

class Graphic : public platform::Component {
public:
    glm::vec4 Color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }

private:
    glm::vec4 color_{0.2f, 0.4f, 0.6f, 0.0f};
};

struct AlphaTest : ::testing::Test {
    // Frames last 0.125 seconds, which a float holds exactly. The harness is declared before the
    // graphic because members initialize in order and the object is created in its world.
    testsupport::Harness game{0.125f};
    Graphic* graphic = platform::GameObject::Create("graphic")->AddComponent<Graphic>();
    int completed = 0;
    std::function<void()> Done() {
        return [this] { ++completed; };
    }
};

TEST_F(AlphaTest, SetAndModifyClampKeepingTheColour) {
    Extension::SetAlpha(*graphic, 1.7f);
    EXPECT_EQ(graphic->Color(), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    Extension::ModifyAlpha(*graphic, -0.25f);
    EXPECT_FLOAT_EQ(graphic->Color().a, 0.75f);
    Extension::ModifyAlpha(*graphic, -2.0f);
    EXPECT_FLOAT_EQ(graphic->Color().a, 0.0f);
}

TEST_F(AlphaTest, FadeReachesItsTargetThenCompletesOnce) {
    Extension::FadeAlpha(*graphic, *graphic, 1.0f, 0.5f, Done());
    // A full fade in 0.5 seconds moves 0.25 a frame, so two frames give 0.5. The target is met on
    // the fourth frame, and the fifth shows that the completion does not run again.
    game.StepFrames(2);
    EXPECT_FLOAT_EQ(graphic->Color().a, 0.5f);
    EXPECT_EQ(completed, 0);
    game.StepFrames(3);
    EXPECT_FLOAT_EQ(graphic->Color().a, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(graphic->Color().r, 0.2f);
    EXPECT_EQ(game.World().Routines().Count(), 0u);
}

TEST_F(AlphaTest, AFadeFasterThanAFrameStopsAtItsTarget) {
    // 0.375 alpha a frame would step past 0.3 and, unchecked, never come back.
    Extension::FadeAlpha(*graphic, *graphic, 0.3f, 0.1f, Done());
    game.StepFrames(3);
    EXPECT_FLOAT_EQ(graphic->Color().a, 0.3f);
    EXPECT_EQ(completed, 1);
}

TEST_F(AlphaTest, TargetsOutsideTheRangeAndZeroSecondsEnd) {
    // Alpha is clamped to 1, so a fade waiting for 1.5 would never end unless the target were
    // clamped too.
    Extension::FadeAlpha(*graphic, *graphic, 1.5f, 0.25f, Done());
    game.StepFrames(4);
    EXPECT_FLOAT_EQ(graphic->Color().a, 1.0f);
    Extension::FadeAlpha(*graphic, *graphic, 0.0f, 0.0f, Done());
    // No frame is stepped before this check: a fade of zero seconds is applied within the call.
    EXPECT_FLOAT_EQ(graphic->Color().a, 0.0f);
    EXPECT_EQ(completed, 2);
}

TEST_F(AlphaTest, AFadeOfADestroyedGraphicEndsQuietly) {
    auto* host = platform::GameObject::Create("host")->AddComponent<Graphic>();
    // The routine runs on a separate host, so it outlives the graphic and has to notice the loss
    // itself.
    Extension::FadeAlpha(*host, *graphic, 1.0f, 1.0f, Done());
    platform::GameObject::Destroy(&graphic->GetGameObject());
    // Twelve frames are 1.5 seconds, longer than the one-second fade.
    game.StepFrames(12);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(game.World().Routines().Count(), 0u);
}

TEST(SetLayerInChildren, EveryDescendantActiveOrNot) {
    testsupport::Harness game;
    auto* root = platform::GameObject::Create("root");
    auto* hidden = platform::GameObject::Create("hidden", root);
    auto* deep = platform::GameObject::Create("deep", hidden);
    hidden->SetActive(false);
    Extension::SetLayerInChildren(*root, "UI");
    for (auto* object : {root, hidden, deep}) EXPECT_EQ(object->Layer(), platform::Layers::kUI) << object->Name();
    Extension::SetLayerInChildren(*hidden, 3);
    EXPECT_EQ(root->Layer(), platform::Layers::kUI);
    EXPECT_EQ(deep->Layer(), 3);
    EXPECT_THROW(Extension::SetLayerInChildren(*root, "NoSuchLayer"), std::invalid_argument);
    // Layers run from 0 to 31, so 32 is the first number refused, and the root keeps its layer
    // after both failures.
    EXPECT_THROW(Extension::SetLayerInChildren(*root, 32), std::invalid_argument);
    EXPECT_EQ(root->Layer(), platform::Layers::kUI);
}

}  // namespace

// The small animated controls by their timing tables: how long a counter
// slides, where a slide-in is at each moment, how many letters a typing text
// shows, what a countdown says each second, and the step bars and toggles.
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/Harness.h"
#include "ui/CountdownTimer.h"
#include "ui/SliderBar.h"
#include "ui/SliderBarUnit.h"
#include "ui/SlidingBarText.h"
#include "ui/SlidingNumber.h"
#include "ui/ToggleList.h"
#include "ui/ToggleObject.h"
#include "ui/TransitionAnimation.h"
#include "ui/TypingText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::GameObject;
using platform::ui::Text;

// GoogleTest builds a new fixture for each test, so every test starts with its own harness and
// clock.
struct Widgets : ::testing::Test {
    // One frame is 0.05 seconds. The waits and tolerances below are chosen around that step, so
    // changing it means going through them again.
    testsupport::Harness game{0.05f};

    Text& Label(const std::string& name) { return *GameObject::Create(name)->AddComponent<Text>(); }
};

// One row of the counter table. AnimationTime acts as a rate, not a length: the slide takes 1 /
// animationTime seconds, so 2.0 gives half a second and 0.5 gives two seconds.
struct Slide {
    float from, to, animationTime;
    double seconds;  // the whole slide, whatever its length
};

TEST_F(Widgets, ACounterSlidesInOneOverItsAnimationTimeAndSaysSoAFifthOfASecondLater) {
    const Slide slides[] = {{0, 100, 1.5f, 1 / 1.5}, {0, 5000, 1.5f, 1 / 1.5}, {300, 100, 2.0f, 0.5}, {0, 40, 0.5f, 2.0}};
    for (const Slide& slide : slides) {
        SCOPED_TRACE(std::to_string(slide.from) + " to " + std::to_string(slide.to));
        Text& text = Label("Coins");
        auto* counter = text.GetGameObject().AddComponent<Tamri::SlidingNumber>();
        counter->Text = &text;
        counter->AnimationTime = slide.animationTime;
        // A slide to the starting number may take up to 2 seconds and its event 0.2 more. Three
        // seconds let both pass before the listener is added, so only the slide under test is
        // counted.
        counter->SetNumber(slide.from);
        game.StepSeconds(3);
        int finished = 0;
        counter->OnFinishSliding.AddListener([&finished] { ++finished; });
        counter->SetNumber(slide.to);
        game.StepSeconds(slide.seconds / 2);
        const float halfway = (slide.from + slide.to) / 2;
        // A tenth of the span allows for one frame of the fastest row: 0.05 s * 2.0 is 10% of the
        // way. For 300 to 100 that means 200, give or take 20.
        EXPECT_NEAR(counter->CurrentNumber(), halfway, std::abs(slide.to - slide.from) * 0.1f);
        // The extra 0.06 is just over one frame, enough to reach the end exactly, yet well short
        // of the 0.2 seconds after which the event comes.
        game.StepSeconds(slide.seconds / 2 + 0.06);
        EXPECT_EQ(counter->CurrentNumber(), slide.to);
        EXPECT_EQ(text.GetText(), std::to_string(static_cast<int>(slide.to)));
        EXPECT_EQ(finished, 0) << "the event waits a fifth of a second";
        game.StepSeconds(0.25);
        EXPECT_EQ(finished, 1);
        // The value already shown: nothing moves and nothing is said.
        counter->SetNumber(slide.to);
        game.StepSeconds(1);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(Widgets, ASlideInMovesEvenlyFromItsOriginByItsDistanceAndStartsThereEachTime) {
    struct Case {
        Tamri::TransitionAnimation::Direction direction;
        glm::vec2 end;
    };
    // Each end is the origin (10, 20) moved by 200 on one axis, with y growing upwards: Up gives
    // 20 + 200 = 220, Left gives 10 - 200 = -190.
    const Case cases[] = {{Tamri::TransitionAnimation::Direction::Up, {10, 220}},
                          {Tamri::TransitionAnimation::Direction::Down, {10, -180}},
                          {Tamri::TransitionAnimation::Direction::Right, {210, 20}},
                          {Tamri::TransitionAnimation::Direction::Left, {-190, 20}}};
    for (const Case& c : cases) {
        GameObject* panel = GameObject::Create("Panel");
        platform::ui::RectTransform& rect = platform::ui::RectTransformOf(*panel);
        rect.SetAnchoredPosition({10, 20});
        auto* slide = panel->AddComponent<Tamri::TransitionAnimation>();
        slide->Type = c.direction;
        slide->Distance = 200;
        slide->Duration = 0.5f;
        // The second round begins with the panel at its end position. Play has to put it back at
        // the origin at once, before any frame runs, or the distance would add up to 400.
        for (int play = 0; play < 2; ++play) {
            slide->Play();
            EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(10, 20));
            game.StepSeconds(0.25);
            const glm::vec2 half = (glm::vec2(10, 20) + c.end) / 2.0f;
            // In one frame the panel covers 200 * 0.05 / 0.5 = 20 units, so 25 allows for being a
            // frame early or late.
            EXPECT_NEAR(rect.AnchoredPosition().x, half.x, 25);
            EXPECT_NEAR(rect.AnchoredPosition().y, half.y, 25);
            // That makes 0.6 seconds in all, past the 0.5 of the slide, and the panel must then
            // rest exactly on its end.
            game.StepSeconds(0.35);
            EXPECT_EQ(rect.AnchoredPosition(), c.end);
            EXPECT_FALSE(slide->IsPlaying());
        }
        slide->ResetAnimation();
        EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(10, 20));
    }
}

TEST_F(Widgets, ATypingTextShowsALetterEachStepAndFinishesOnce) {
    Text& text = Label("Balloon");
    auto* typing = text.GetGameObject().AddComponent<Tamri::TypingText>();
    typing->Text = &text;
    typing->SecondPerLetter = 0.1f;
    int done = 0;
    typing->Progress("Hello", [&done] { ++done; });
    // The layout is final at once: every letter is there, still transparent.
    EXPECT_EQ(text.GetText(), "<color=#00000000>Hello</color>");
    // A letter more every tenth of a second (two frames of this harness).
    const char* table[] = {"H<color=#00000000>ello</color>", "He<color=#00000000>llo</color>",
                           "Hel<color=#00000000>lo</color>"};
    for (const char* shown : table) {
        game.StepFrames(2);
        EXPECT_EQ(text.GetText(), shown);
    }
    EXPECT_TRUE(typing->IsProgress());
    // Only three of five letters are out here. Finish shows the rest without waiting, drops the
    // colour tag and runs the callback before it returns.
    typing->Finish();
    EXPECT_EQ(text.GetText(), "Hello");
    EXPECT_EQ(done, 1);
    typing->Finish();
    EXPECT_EQ(done, 1) << "a second Finish does nothing";

    // The same component is used again and left to end by itself: two letters take 0.2 seconds, so
    // 0.25 is enough without a call to Finish.
    typing->Progress("Hi", [&done] { ++done; });
    game.StepSeconds(0.25);
    EXPECT_EQ(text.GetText(), "Hi");
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(typing->IsProgress());
}

TEST_F(Widgets, APartialTextNeverSplitsALetter) {
    EXPECT_EQ(Tamri::TypingText::Partial("Héllo", 0), "<color=#00000000>Héllo</color>");
    // With every letter shown the tag stays, but empty. Plain text such as "Hello" therefore comes
    // from finishing, not from Partial.
    EXPECT_EQ(Tamri::TypingText::Partial("ab", 2), "ab<color=#00000000></color>");
}

TEST_F(Widgets, ACountdownSaysTheSecondsLeftRunsOnItsHostWhileHiddenAndHidesAtZero) {
    GameObject* screen = GameObject::Create("Screen");
    auto* host = screen->AddComponent<Tamri::CountdownTimer>();  // any component hosts
    Text& text = Label("Timer");
    auto* timer = text.GetGameObject().AddComponent<Tamri::CountdownTimer>();
    timer->Text = &text;
    timer->Host = host;
    int done = 0;
    timer->StartCountdown(3, [&done] { ++done; });
    // The seconds left are rounded up: at 0.5 there are 2.5 left, which reads "3". Sampling at the
    // half seconds keeps a frame of drift from changing the answer.
    const struct {
        double at;
        const char* says;
    } table[] = {{0.5, "3"}, {1.5, "2"}, {2.5, "1"}};
    double clock = 0;
    for (const auto& row : table) {
        // The table holds times since the start, so each step is only the difference from the
        // previous row.
        game.StepSeconds(row.at - clock);
        clock = row.at;
        EXPECT_EQ(text.GetText(), row.says);
        // Hidden meanwhile (a page closed over it): it counts on.
        text.GetGameObject().SetActive(false);
    }
    EXPECT_EQ(done, 0);
    game.StepSeconds(0.6);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(text.GetGameObject().ActiveSelf());

    timer->StartCountdown(0, [&done] { ++done; });
    EXPECT_EQ(done, 2) << "no time left: at once";
    EXPECT_FALSE(text.GetGameObject().ActiveSelf());

    // The replaced callback would add 10, so it could not be mistaken for the new one. Six seconds
    // outlast both countdowns, and 2 + 1 = 3 shows that only the second one reported.
    timer->StartCountdown(5, [&done] { done += 10; });
    timer->StartCountdown(1, [&done] { ++done; });
    game.StepSeconds(6);
    EXPECT_EQ(done, 3) << "a new countdown replaces the one under way";
}

TEST_F(Widgets, AStepBarLightsUpToItsValueAndTellsEachChangeOnce) {
    auto* bar = GameObject::Create("Bar")->AddComponent<Tamri::SliderBar>();
    for (int i = 0; i < 4; ++i) {
        GameObject* step = GameObject::Create("Step" + std::to_string(i));
        auto* unit = step->AddComponent<Tamri::SliderBarUnit>();
        unit->Unit = step->AddComponent<platform::ui::Toggle>();
        bar->Units.push_back(unit);
    }
    bar->Initialize();
    std::vector<int> told;
    bar->OnSynchronize.Add([&told](int value) { told.push_back(value); });
    // Unit 2 is the third step, so GetValue says 3 while listeners are told the position counted
    // from zero, 2. The steps up to and including the chosen one are lit.
    bar->Units[2]->Invoke();
    EXPECT_EQ(bar->GetValue(), 3);
    EXPECT_TRUE(bar->Units[2]->Unit->IsOn());
    EXPECT_FALSE(bar->Units[3]->Unit->IsOn());
    // The bar already stands at position 2, so this adds nothing to the list.
    bar->Synchronize(2);
    bar->MoveSlider(1);
    bar->MoveSlider(1);  // past the end
    EXPECT_EQ(bar->GetValue(), 4);
    // From position 3, three moves reach 0 and the other two are held there.
    for (int i = 0; i < 5; ++i) bar->MoveSlider(-1);  // past the start
    EXPECT_EQ(bar->CurrentValue(), 0);
    // Traced through: Invoke tells 2, the first move up tells 3, the second is held at the end and
    // silent, then the moves down tell 2, 1 and 0.
    EXPECT_EQ(told, (std::vector<int>{2, 3, 2, 1, 0}));
}

TEST_F(Widgets, AProgressBarShowsItsFiguresAndItsShareAndTogglesCount) {
    GameObject* bar = GameObject::Create("Progress");
    auto* figures = bar->AddComponent<Tamri::SlidingBarText>();
    figures->Image = bar->AddComponent<platform::ui::Image>();
    figures->Text = &Label("Figures");
    figures->Set(3, 12);
    EXPECT_EQ(figures->Text->GetText(), "3/12");
    EXPECT_FLOAT_EQ(figures->Image->FillAmount(), 0.25f);
    // A total of zero must give an empty bar, not the undefined result of 0 / 0.
    figures->Set(0, 0);
    EXPECT_FLOAT_EQ(figures->Image->FillAmount(), 0.0f);

    auto* list = GameObject::Create("Stars")->AddComponent<Tamri::ToggleList>();
    for (int i = 0; i < 3; ++i) {
        auto* toggle = GameObject::Create("Star")->AddComponent<Tamri::ToggleObject>();
        toggle->ActiveObject = GameObject::Create("Lit");
        toggle->DisabledObject = GameObject::Create("Dark");
        list->Toggles.push_back(toggle);
    }
    // The argument is how many toggles to light, not an index: 2 lights the first two, so the
    // border checked below lies between indices 1 and 2.
    list->SetActiveToggle(2);
    EXPECT_TRUE(list->Toggles[1]->ActiveObject->ActiveSelf());
    EXPECT_FALSE(list->Toggles[1]->DisabledObject->ActiveSelf());
    EXPECT_FALSE(list->Toggles[2]->ActiveObject->ActiveSelf());
    EXPECT_TRUE(list->Toggles[2]->DisabledObject->ActiveSelf());
}

}  // namespace

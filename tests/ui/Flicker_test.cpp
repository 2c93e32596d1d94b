/*
 * Checks the timing of a blink: the objects hide at once, change every 0.2 s, and end shown on a
 * whole period, when the callback runs. The fixture gives one Flicker two objects, and the tests
 * step the harness's clock and count callbacks in done. The remaining cases cover a blink of no
 * length, one that is stopped or disabled, and one replaced halfway.
 */
#include "ui/Flicker.h"
#include "platform/core/GameObject.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;

struct Blinking : ::testing::Test {
    testsupport::Harness game{0.05f};
    GameObject* body = GameObject::Create("Body");
    GameObject* hat = GameObject::Create("Hat");
    Tamri::Flicker* flicker = GameObject::Create("Flicker")->AddComponent<Tamri::Flicker>();
    int done = 0;

    Blinking() { flicker->Objects = {body, hat}; }
    // Shown and Hidden both ask about the two objects together, so a state with just one of them
    // visible fails either check.
    bool Shown() const { return body->ActiveSelf() && hat->ActiveSelf(); }
    bool Hidden() const { return !body->ActiveSelf() && !hat->ActiveSelf(); }
};

TEST_F(Blinking, ObjectsHideAndShowEveryFifthOfASecondForWholePeriodsThenTheCallbackRuns) {
    flicker->SetFlicker(1.0f, [this] { ++done; });
    // No frame has been stepped yet: SetFlicker itself hides the objects.
    EXPECT_TRUE(Hidden());
    game.StepSeconds(0.2);
    EXPECT_TRUE(Shown());
    game.StepSeconds(0.2);
    EXPECT_TRUE(Hidden());
    // A second is not a whole number of periods: the blink goes on to 1.2 s.
    game.StepSeconds(0.75);
    // The clock is at 0.2 + 0.2 + 0.75 = 1.15 s, past the second asked for but inside the third
    // period of 0.4 s. The next step takes it to 1.25 s, beyond the end at 1.2 s.
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(flicker->IsFlickering());
    game.StepSeconds(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(flicker->IsFlickering());
}

TEST_F(Blinking, NoTimeRunsTheCallbackAtOnceAndHidesNothing) {
    flicker->SetFlicker(0.0f, [this] { ++done; });
    // Checked without stepping a frame, so the callback must have run inside the call.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Shown());
}

TEST_F(Blinking, StoppingOrDisablingShowsEverythingAndDropsTheCallback) {
    flicker->SetFlicker(2.0f, [this] { ++done; });
    flicker->StopFlicker();
    EXPECT_TRUE(Shown());
    flicker->SetFlicker(2.0f, [this] { ++done; });
    flicker->SetEnabled(false);
    EXPECT_TRUE(Shown());
    // Runs well past the 2 s of either blink, so a callback that was only delayed would be caught.
    game.StepSeconds(3.0);
    EXPECT_EQ(done, 0);
}

TEST_F(Blinking, ANewBlinkReplacesTheOneUnderWay) {
    // Adds 10 where the second blink adds 1, so the total tells which callbacks ran: 1 is the
    // second alone, 11 would be both.
    flicker->SetFlicker(2.0f, [this] { done += 10; });
    game.StepSeconds(0.5);
    flicker->SetFlicker(0.4f, [this] { ++done; });
    game.StepSeconds(3.0);
    EXPECT_EQ(done, 1);
}

}  // namespace

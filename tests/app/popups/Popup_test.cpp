/*
 * Checks the rules that popups share: stacking, resetting, listeners, focus and input. An accessor
 * of the manager hands out its popup in a reset state, setters are chained on it, and Show puts it
 * on a static stack. The Back key acts on the top entry and is ignored while an animation runs, so
 * the tests settle between steps. Closing takes the entry off the stack at once, although the
 * popup still animates.
 */
#include "app/PopupConsent.h"
#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "app/PopupSelection.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"
#include "ui/FocusGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::KeyCode;
using Tamri::PopupBase;

class Popups : public ::testing::Test {
protected:
    Popups() {
        platform::GameObject* manager = platform::GameObject::Create("Manager");
        assets = manager->AddComponent<platform::AssetManager>();
        popups = manager->AddComponent<Tamri::PopupManager>();
        popups->StartRoutine(popups->LoadAssetAsync(*assets));
        game.StepUntil([&] { return popups->IsLoaded(); }, 1.0);
        game.StepFrames(2);
    }
    // The television switch is static, so it is put back for the tests that follow.
    ~Popups() override { platform::AndroidBridge::SetTelevision(false); }

    // Steps until the animation that was triggered has ended.
    void Settle() {
        game.StepUntil([] { return !PopupBase::AlredyTriggerClose; }, 2.0);
    }
    // Sends the key and steps one frame, enough for it to be handled but not for an animation to
    // end; callers settle first when the key has to count.
    void Back() {
        input.TapKey(KeyCode::Escape);
        game.StepFrames(1);
    }

    testsupport::Harness game;
    platform::ScriptedInput input{game.World()};
    platform::AssetManager* assets = nullptr;
    Tamri::PopupManager* popups = nullptr;
};

TEST_F(Popups, OneBackKeyClosesOnePopupAndOnlyOnceItsAnimationEnded) {
    std::vector<std::string> pressed;
    popups->Info().SetKeyText("NoConnection").SetButtonListener([&] { pressed.push_back("info"); }).Show();
    Settle();
    Tamri::PopupSelection& selection = popups->Selection();
    // Back on this popup counts as a rejection, which is why "no" is recorded first.
    selection.SetQuestionText("Popup/ExitGame").SetRejectListener([&] { pressed.push_back("no"); }).Show();
    ASSERT_EQ(PopupBase::PopupStack().size(), 2u);

    Back();  // during the show animation: nothing
    EXPECT_TRUE(selection.IsPopupActive());
    Settle();
    Back();
    EXPECT_FALSE(selection.IsPopupActive());
    EXPECT_EQ(pressed, std::vector<std::string>{"no"});
    ASSERT_EQ(PopupBase::PopupStack().size(), 1u);

    // The stack is already down to the info popup, so a key that got through now would close that
    // one too.
    Back();  // the hide animation still runs
    EXPECT_EQ(PopupBase::PopupStack().size(), 1u);
    Settle();
    Back();
    EXPECT_TRUE(PopupBase::PopupStack().empty());
    EXPECT_EQ(pressed, (std::vector<std::string>{"no", "info"}));
}

TEST_F(Popups, AnAccessorResetsItsPopupAndForgetsEarlierListeners) {
    int earlier = 0;
    // This listener must be gone after the next call to Info, which returns the same object with
    // an empty title and the default button text.
    Tamri::PopupInfo& first = popups->Info().SetKeyText("CheatDetected").SetButtonListener([&] { ++earlier; });
    Tamri::PopupInfo& again = popups->Info();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.TitleText->GetText(), "");
    EXPECT_EQ(again.CloseButtonText->GetText(), "Popup/Ok");
    int later = 0;
    again.SetButtonListener([&] { ++later; }).Show();
    Settle();
    again.CloseButton->Press();
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(again.IsPopupActive());
}

TEST_F(Popups, AListenerMayOpenTheSamePopupAgain) {
    std::vector<std::string> seen;
    Tamri::PopupInfo& info = popups->Info();
    // Replaces itself with the second listener while it is still running. After the press the
    // popup must be open with the new text, so closing must not undo what the listener opened.
    info.SetKeyText("NoPlayServices")
        .SetButtonListener([&] {
            seen.push_back("first");
            popups->Info().SetKeyText("NoConnection").SetButtonListener([&] { seen.push_back("second"); }).Show();
        })
        .Show();
    Settle();
    info.CloseButton->Press();
    EXPECT_TRUE(info.IsPopupActive());
    EXPECT_EQ(info.Title(), "PopupInfo:NoConnection");
    Settle();
    info.CloseButton->Press();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(info.IsPopupActive());
}

TEST_F(Popups, ShowingTheTopPopupTwicePushesItOnceAndClosingAnEmptyStackOnlyHides) {
    Tamri::PopupInfo& info = popups->Info();
    info.Show();
    info.Show();
    EXPECT_EQ(PopupBase::PopupStack().size(), 1u);
    // Close works without settling, unlike the Back key. The first call empties the stack and the
    // second finds nothing to remove.
    info.Close();
    info.Close();
    EXPECT_TRUE(PopupBase::PopupStack().empty());
    EXPECT_FALSE(info.IsPopupActive());
}

// The reject button is expected at -confirmX. With confirm at 120, on the right, reject comes
// first in the order; reversing swaps both. The focus belongs to the right-hand button either way:
// confirm normally, reject when reversed.
struct ReverseCase {
    bool tv;
    bool reverse;
    float confirmX;
    std::string firstInOrder;
    std::string focused;
};

// The keyboard of a desktop is a remote as well: the safe answer has the focus everywhere.
TEST_F(Popups, ReverseSwapsTheButtonsAndTheirFocus) {
    const ReverseCase cases[] = {
        {false, false, 120, "RejectButton", "ConfirmButton"},
        {false, true, -120, "ConfirmButton", "RejectButton"},
        {true, false, 120, "RejectButton", "ConfirmButton"},
        {true, true, -120, "ConfirmButton", "RejectButton"},
    };
    for (const ReverseCase& c : cases) {
        SCOPED_TRACE(std::string(c.tv ? "tv" : "phone") + (c.reverse ? " reversed" : ""));
        platform::AndroidBridge::SetTelevision(c.tv);
        Tamri::PopupSelection& selection = popups->Selection().SetReverse(c.reverse);
        const auto& confirm = platform::ui::RectTransformOf(selection.ConfirmButton->GetGameObject());
        const auto& reject = platform::ui::RectTransformOf(selection.RejectButton->GetGameObject());
        EXPECT_EQ(confirm.AnchoredPosition().x, c.confirmX);
        EXPECT_EQ(reject.AnchoredPosition().x, -c.confirmX);
        EXPECT_EQ(selection.Selectors->Buttons.front()->GetGameObject().Name(), c.firstInOrder);
        EXPECT_EQ(selection.Selectors->Focused()->GetGameObject().Name(), c.focused);
    }
}

TEST_F(Popups, TheRemoteMovesThroughTheTopPopupAndPressesWithOk) {
    platform::AndroidBridge::SetTelevision(true);
    bool confirmed = false, rejected = false;
    popups->Selection().SetConfirmListener([&] { confirmed = true; }).SetRejectListener([&] { rejected = true; }).Show();
    Settle();
    // Focus starts on confirm, the right-hand button, so one step left reaches reject. Each key
    // gets a frame of its own, so the move is done before Return presses.
    input.TapKey(KeyCode::LeftArrow);
    game.StepFrames(1);
    input.TapKey(KeyCode::Return);
    game.StepFrames(1);
    EXPECT_TRUE(rejected);
    EXPECT_FALSE(confirmed);
}

TEST_F(Popups, TheConsentPopupNamesTheGameAndHandsOverTheAnswer) {
    Tamri::PopupConsent& consent = popups->Consent();
    EXPECT_EQ(consent.QuestionText->GetText(), "Consent/AskConsent");
    // A list instead of a flag shows that the answer arrives exactly once, as well as which one it
    // was.
    std::vector<bool> answers;
    consent.Show([&](bool answer) { answers.push_back(answer); });
    Settle();
    consent.GetGameObject().Find("Content/DisagreeButton")->GetComponent<platform::ui::Button>()->Press();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(consent.IsPopupActive());
}

TEST_F(Popups, AHiddenPopupLetsTapsThrough) {
    popups->Info().Show();
    Settle();
    popups->Info().Close();
    Settle();
    platform::GameObject* canvas = popups->Canvas();
    std::vector<platform::ui::Button*> buttons;
    // Looks under the shared canvas and not just at the info popup, since an interactable button
    // left there could still take taps.
    canvas->GetComponentsInChildren(buttons, true);
    for (platform::ui::Button* button : buttons) EXPECT_FALSE(button->IsInteractable()) << button->GetGameObject().Name();
}

}  // namespace

// The privacy policy on the options popup, read from a sofa: the text keeps
// its size and scrolls, with the remote's up and down keys (by the axis, a
// part of its length per frame at most) and with a finger, and each visit
// starts at the top.
#include "app/GameScreen.h"
#include "app/Manager.h"
#include "app/PopupBase.h"
#include "app/PopupManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "screens/OptionsBuilder.h"
#include "screens/PolicyUI.h"
#include "screens/PopupOption.h"
#include "support/Harness.h"
#include "support/PlayerRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::KeyCode;

// Opens the policy page in a stepped game, scrolls it by key and by touch, and reads the result
// from one number, the scroll rect's vertical position, which is 1 at the top of the text and 0 at
// its end. The constructor loads the manager, builds the options screen and then swaps the page's
// fetch for one that answers at once with policyText. Tests call OpenPolicy first, then send input
// through keys and step frames so that the game takes it in. The television flag is global, so it
// is set before anything is built and cleared in the destructor.
class PolicyPage : public ::testing::Test {
protected:
    PolicyPage() {
        platform::AndroidBridge::SetTelevision(true);
        testsupport::NewPlayer();
        manager.StartRoutine(manager.LoadAssetsAsync());
        // The options are looked up through manager.Popup further down, so loading has to finish
        // before the screen is built.
        game.StepUntil([&] { return manager.IsLoaded(); }, 2.0);
        screen = platform::GameObject::Create("Screen")->AddComponent<Tamri::GameScreen>();
        Tamri::BuildOptions(game.World(), *screen)();
        Settle();
        options = manager.Popup->Canvas()->Find("PopupOption")->GetComponent<Tamri::PopupOption>();
        // The lambda captures this and reads policyText only when the page asks, so the text
        // appended below is still the one delivered.
        options->PolicyUI->Fetch = [this](Tamri::PolicyUI::Answer answer) {
            Tamri::PolicyReturnData policy;
            policy.content = policyText;
            answer(policy);
        };
        for (int i = 0; i < 6; ++i) {
            policyText += "Plate Sprint keeps what the game needs to run your profile, on its server and on your "
                          "device, and nothing you have not agreed to.\n\n";
        }
    }
    ~PolicyPage() override { platform::AndroidBridge::SetTelevision(false); }

    // Waits out a popup change: two frames let the press take effect, then the shared closing flag
    // must drop, within a limit of 2.0, and two more frames follow before a test reads the page.
    void Settle() {
        game.StepFrames(2);
        game.StepUntil([] { return !Tamri::PopupBase::AlredyTriggerClose; }, 2.0);
        game.StepFrames(2);
    }
    void OpenPolicy() {
        options->PrivacyButton->Press();
        Settle();
    }
    float Position() const { return options->PolicyUI->ScrollRect->VerticalNormalizedPosition(); }
    // The largest step of the position over frames with key held.
    float Hold(KeyCode key, int frames) {
        keys.PressKey(key);
        float largest = 0;
        for (int i = 0; i < frames; ++i) {
            const float before = Position();
            game.StepFrames(1);
            // The absolute difference makes the same measure serve for scrolling down, where the
            // position falls, and up, where it rises.
            largest = std::max(largest, std::abs(Position() - before));
        }
        keys.ReleaseKey(key);
        game.StepFrames(30);  // the axis falls back to rest
        return largest;
    }

    // Members are built in the order written: keys and ui both take the game's world, so game must
    // stay above them.
    testsupport::Harness game;
    platform::ScriptedInput keys{game.World()};
    // The layout and the pointer events, as with a window.
    platform::ui::UISystem ui{game.World(), platform::ui::UIDrawing::None};
    Tamri::Manager& manager = *Tamri::Manager::Instance();
    Tamri::GameScreen* screen = nullptr;
    Tamri::PopupOption* options = nullptr;
    std::string policyText;
};

TEST_F(PolicyPage, TheTextKeepsItsSizeAndTheRemoteScrollsItFromTheTopToTheEndAndBack) {
    OpenPolicy();
    ASSERT_TRUE(options->PolicyUI->IsShown());
    const platform::ui::Text& text = *options->PolicyUI->Text;
    EXPECT_EQ(text.GetText(), policyText);
    EXPECT_GE(text.ResolvedFontSize(), 24.0f) << "the text does not shrink to fit";
    EXPECT_TRUE(text.Layout().fits) << "every line is laid out";
    const auto& view = platform::ui::RectTransformOf(options->PolicyUI->ScrollRect->GetGameObject());
    // With the text over one and a half pages long, more than half a page is hidden; on a text
    // that fits, the scroll checks below would mean nothing.
    ASSERT_GT(text.Layout().height, 1.5f * view.GetRect().Height()) << "the test's policy is longer than the page";
    EXPECT_FLOAT_EQ(Position(), 1.0f);

    const float down = Hold(KeyCode::DownArrow, 20);
    EXPECT_GT(down, 0.0f);
    // The small margin only absorbs float rounding in the subtraction of two positions.
    EXPECT_LE(down, Tamri::PolicyUI::kMostScrollPerFrame + 1e-4f);
    EXPECT_LT(Position(), 1.0f);
    EXPECT_GT(Position(), 0.0f);
    Hold(KeyCode::DownArrow, 240);
    EXPECT_FLOAT_EQ(Position(), 0.0f) << "held long enough, the end of the text";
    EXPECT_TRUE(options->PolicyUI->IsShown()) << "up and down scroll, they do not leave the page";
    Hold(KeyCode::UpArrow, 30);
    EXPECT_GT(Position(), 0.0f);

    // Read to the end, left and opened again: from the top.
    Hold(KeyCode::DownArrow, 240);
    keys.TapKey(KeyCode::Escape);
    Settle();
    EXPECT_FALSE(options->PolicyUI->IsShown());
    OpenPolicy();
    EXPECT_FLOAT_EQ(Position(), 1.0f);
}

TEST_F(PolicyPage, AFingerDragsTheTextUpToReadOn) {
    // The constructor turned the television on; it goes off again before the page is opened, so
    // the page opens as on a touch device.
    platform::AndroidBridge::SetTelevision(false);
    OpenPolicy();
    const auto& view = platform::ui::RectTransformOf(options->PolicyUI->ScrollRect->GetGameObject());
    const auto corners = view.CanvasCorners();
    const platform::ui::Canvas& canvas = *view.RootCanvas();
    const glm::vec2 from = canvas.CanvasToScreen((corners[0] + corners[2]) * 0.5f);
    keys.TouchDown(0, from);
    game.StepFrames(1);
    for (int i = 1; i <= 10; ++i) {
        // Ten moves of 12 pixels, one per frame, end at 120, the very point where the finger
        // lifts, so the release adds no jump of its own.
        keys.TouchMove(0, from + glm::vec2(0, 12.0f * static_cast<float>(i)));
        game.StepFrames(1);
    }
    keys.TouchUp(0, from + glm::vec2(0, 120));
    game.StepFrames(30);
    EXPECT_LT(Position(), 0.9f) << "the text moved up with the finger";
    EXPECT_TRUE(options->PolicyUI->IsShown());
}

}  // namespace

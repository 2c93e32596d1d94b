/*
 * Checks how the focus moves between buttons when the game is played with keys on a television.
 * The fixture links three buttons in a row, adds one that belongs to a popup, sends scripted keys,
 * and reads back which selectors are active and which buttons were pressed. Later cases cover the
 * bridge and the toggle, which rewrite the links as objects come and go. Television mode and the
 * popup gate are static settings, so the fixture sets them before making the selectors and resets
 * them afterwards.
 */
#include "ui/MenuSelector.h"

#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/Button.h"
#include "support/Harness.h"
#include "ui/BridgeSelector.h"
#include "ui/FocusFrame.h"
#include "ui/ToggleSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::GameObject;
using platform::KeyCode;
using Tamri::MenuSelector;
using Direction = Tamri::Enum::SelectDirection;

// Stands in for the game's popups: tests set the depth and the closing state directly, with no
// popup being opened.
struct FakePopups : MenuSelector::PopupGate {
    int depth = 0;
    bool closing = false;
    int Depth() const override { return depth; }
    bool IsClosing() const override { return closing; }
};

// A row of three buttons, A - B - C, and a popup's button P above them.
class Selectors : public ::testing::Test {
protected:
    Selectors() {
        // Comes before any selector is used, because without television mode nothing takes the
        // focus.
        platform::AndroidBridge::SetTelevision(true);
        MenuSelector::SetGate(&popups);
        for (const char* name : {"A", "B", "C", "P"}) {
            auto* button = GameObject::Create(name)->AddComponent<platform::ui::Button>();
            // name is copied as a pointer to a string literal, so it still holds when the button
            // is pressed long after the loop.
            button->OnClick().AddPersistentListener([this, name] { pressed.push_back(name); });
            selectors.push_back(&Tamri::FocusFrame(*button));
        }
        // The row does not wrap round and has no links up or down, which gives the tests
        // directions that lead nowhere.
        a().SetLink(Direction::Right, &b());
        b().SetLink(Direction::Left, &a());
        b().SetLink(Direction::Right, &c());
        c().SetLink(Direction::Left, &b());
        p().IsForPopup = true;
        p().IsLastPopup = false;
        // P answers the keys while the gate reports a depth of 1.
        p().PopupStack = 1;
    }
    ~Selectors() override {
        // The gate points at the member popups, so it must be cleared before that member is
        // destroyed.
        MenuSelector::SetGate(nullptr);
        platform::AndroidBridge::SetTelevision(false);
    }

    MenuSelector& a() { return *selectors[0]; }
    MenuSelector& b() { return *selectors[1]; }
    MenuSelector& c() { return *selectors[2]; }
    MenuSelector& p() { return *selectors[3]; }

    // The keys go down together for one frame and are released for the next, so simultaneous keys
    // can be tested and a following Press counts as a new one.
    void Press(std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys) input.PressKey(key);
        game.StepFrames(1);
        for (KeyCode key : keys) input.ReleaseKey(key);
        game.StepFrames(1);
    }
    // Joins the names in the order A, B, C, P. More than one can be active: "CP" means the screen
    // and the popup each have their own focus.
    std::string Focused() {
        std::string names;
        for (MenuSelector* selector : selectors) {
            if (selector->IsSelectActive()) names += selector->GetGameObject().Name();
        }
        return names;
    }

    testsupport::Harness game;
    platform::ScriptedInput input{game.World()};
    FakePopups popups;
    std::vector<MenuSelector*> selectors;
    std::vector<std::string> pressed;
};

TEST_F(Selectors, ArrowsFollowTheLinksOneStepAPressAndStayWithoutALink) {
    a().SetSelect(true, true);
    struct Case {
        std::initializer_list<KeyCode> keys;
        const char* focused;
    };
    // Each case starts where the one before ended, so the order matters: from A the focus goes to
    // B, B, A, A and B.
    const Case cases[] = {
        {{KeyCode::RightArrow}, "B"},  // one step, though C is also to the right of B
        {{KeyCode::UpArrow}, "B"},     // no link: the focus stays
        {{KeyCode::DownArrow, KeyCode::LeftArrow}, "A"},  // Left comes first
        {{KeyCode::LeftArrow}, "A"},
        {{KeyCode::RightArrow, KeyCode::UpArrow}, "B"},
    };
    for (const Case& c : cases) {
        Press(c.keys);
        EXPECT_EQ(Focused(), c.focused);
    }
    // The size is animated, so it is read after 0.2 s: 1.2 for the focused button and back to 1
    // for the one that lost the focus.
    game.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(b().GetTransform().LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(a().GetTransform().LocalScale().x, 1.0f);
}

TEST_F(Selectors, OkPressesTheFocusedButtonOnlyWhenItCanBePressed) {
    b().SetSelect(true, true);
    Press({KeyCode::JoystickButton0});
    b().GetClickButton()->SetInteractable(false);
    Press({KeyCode::JoystickButton0});
    // An arrow in the same frame takes the press.
    b().GetClickButton()->SetInteractable(true);
    Press({KeyCode::JoystickButton0, KeyCode::LeftArrow});
    // Of three presses one counts. The second met a button that could not be pressed, and the
    // third gave way to the arrow, which moved the focus to A.
    EXPECT_EQ(pressed, std::vector<std::string>{"B"});
    EXPECT_EQ(Focused(), "A");
}

TEST_F(Selectors, APopupTakesTheKeysAtItsDepthAndGivesTheScreenItsFocusBack) {
    b().SetSelect(true, true);
    p().SetSelect(true, true);
    popups.depth = 1;
    // At depth 1 the keys belong to P. It has no link to the right, so nothing moves, and B behind
    // the popup must not move either. The OK press that follows goes to P.
    Press({KeyCode::RightArrow});
    Press({KeyCode::JoystickButton0});
    EXPECT_EQ(pressed, std::vector<std::string>{"P"});
    popups.depth = 2;  // a second popup over it
    Press({KeyCode::JoystickButton0});
    popups.depth = 0;
    popups.closing = true;  // still animating away
    Press({KeyCode::RightArrow});
    popups.closing = false;
    Press({KeyCode::RightArrow});
    EXPECT_EQ(pressed, std::vector<std::string>{"P"});
    // With P's depth of 1 no longer reached and the closing over, only the last Right counts, and
    // it moves the screen's focus from B to C. P is still marked active, hence both names.
    EXPECT_EQ(Focused(), "CP");
}

TEST_F(Selectors, OnAPhoneNothingTakesTheFocus) {
    // Undoes the fixture's setting. SetSelect then has no effect, so the OK key finds no focused
    // button to press.
    platform::AndroidBridge::SetTelevision(false);
    a().SetSelect(true, true);
    Press({KeyCode::JoystickButton0});
    EXPECT_EQ(Focused(), "");
    EXPECT_TRUE(pressed.empty());
}

TEST_F(Selectors, ABridgeJoinsTheRowWhileShownAndHandsTheFocusOnWhenHidden) {
    a().SetLink(Direction::Right, &c());
    c().SetLink(Direction::Left, &a());
    // B is hidden before it gets its bridge, so the row starts as A - C and showing B below is
    // what brings it in.
    b().GetGameObject().SetActive(false);
    auto& bridge = *b().GetGameObject().AddComponent<Tamri::BridgeSelector>();
    bridge.Selector = &b();
    // An entry names a selector, its neighbour while the bridge is hidden, and the direction. For
    // the first, A's right link is B while B is shown and C while it is not.
    bridge.BridgedSelectors = {{&a(), &c(), Direction::Right}, {&c(), &a(), Direction::Left}};
    EXPECT_EQ(a().GetLink(Direction::Right), &c());
    b().GetGameObject().SetActive(true);
    EXPECT_EQ(a().GetLink(Direction::Right), &b());
    EXPECT_EQ(c().GetLink(Direction::Left), &b());
    b().SetSelect(true, true);
    b().GetGameObject().SetActive(false);
    EXPECT_EQ(a().GetLink(Direction::Right), &c());
    // B had the focus when it was hidden. It has to pass to a button still on screen, here A, or
    // the keys would have nothing to act on.
    EXPECT_EQ(Focused(), "A");
}

TEST_F(Selectors, AToggleLinksTheShownOneAndPassesTheFocusOn) {
    auto& toggle = *GameObject::Create("Toggle")->AddComponent<Tamri::ToggleSelector>();
    toggle.Active = &b();
    toggle.Deactive = &c();
    // Names the links that must follow the toggle: A's right link points to B when the toggle is
    // active and to C when it is not.
    toggle.RelatedSelectors = {{&a(), Direction::Right}};
    toggle.SetActive(false);
    EXPECT_EQ(a().GetLink(Direction::Right), &c());
    c().SetSelect(true, true);
    // C has the focus at this moment and is the one being switched away, so the focus moves to B
    // along with A's link.
    toggle.SetActive(true);
    EXPECT_EQ(a().GetLink(Direction::Right), &b());
    EXPECT_EQ(Focused(), "B");
}

}  // namespace

/*
 * Drives buttons, toggles, sliders, scroll views and scrollbars through simulated mouse and touch
 * input and checks their values, looks and callbacks. Input is queued at canvas points converted
 * by Screen, and Frame lets the interface process it, so most checks on input follow a Frame. The
 * scroll tests share a view 300 high over content 900 high, which leaves 600 units to scroll.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace uitest {
namespace {

class Controls : public UiFixture {
protected:
    // The Image gives the button something to hit and to tint: the test of its looks dereferences
    // TargetGraphic without setting one.
    Button& MakeButton(GameObject* parent, glm::vec2 position = {0, 0}) {
        RectTransform& rect = Element("Button", parent, {200, 100}, position);
        Add<Image>(rect);
        return Add<Button>(rect);
    }
};

TEST_F(Controls, ButtonClickRunsItsListenersInOrder) {
    Button& button = MakeButton(nullptr);
    std::vector<int> calls;
    button.OnClick().AddPersistentListener([&] { calls.push_back(0); });
    const auto first = button.OnClick().AddListener([&] { calls.push_back(1); });
    button.OnClick().AddListener([&] { calls.push_back(2); });
    Click(Screen({10, 10}));
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(button.OnClick().RemoveListener(first));
    button.Press();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 0, 2}));
    // Clears the listeners added at run time but not the persistent one, so the next press adds a
    // single 0 and the count goes from 5 to 6.
    button.OnClick().RemoveAllListeners();
    button.Press();
    EXPECT_EQ(calls.back(), 0);
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(Controls, ClickNeedsPressAndReleaseOnTheSameButton) {
    Button& left = MakeButton(nullptr, {-200, 0});
    Button& right = MakeButton(nullptr, {200, 0});
    int clicks = 0;
    left.OnClick().AddListener([&] { ++clicks; });
    right.OnClick().AddListener([&] { ++clicks; });
    input.MouseDown(Screen({-200, 0}));
    Frame();
    input.MouseUp(Screen({200, 0}));
    Frame();
    EXPECT_EQ(clicks, 0);
    // Press and release are both queued before a frame runs, and such a quick tap must still count
    // as one click. The total of 1 also shows that the mouse press begun on the left button left
    // nothing behind.
    input.TouchDown(3, Screen({200, 0}));
    input.TouchUp(3, Screen({200, 0}));
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ButtonShowsPressedAndDisabledLooks) {
    Button& button = MakeButton(nullptr);
    Graphic& look = *button.TargetGraphic();
    input.MouseDown(Screen({0, 0}));
    Frame();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(look.Tint(), button.Colors().pressed);
    input.MouseUp(Screen({0, 0}));
    Frame();
    EXPECT_EQ(look.Tint(), button.Colors().normal);
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    button.SetInteractable(false);
    // The tint follows SetInteractable at once, without a frame in between.
    EXPECT_EQ(look.Tint(), button.Colors().disabled);
    Click(Screen({0, 0}));
    button.Press();
    EXPECT_EQ(clicks, 0);
    button.SetInteractable(true);
    // The button's own flag is on again here, so the group alone disables it. That change is
    // checked only after a frame.
    button.GetGameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    Frame();
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(look.Tint(), button.Colors().disabled);
}

TEST_F(Controls, ToggleFlipsOnClickAndShowsItsGraphicWhenOn) {
    RectTransform& rect = Element("Toggle", nullptr, {120, 60});
    Add<Image>(rect);
    Image& on = Add<Image>(Element("On", &rect.GetGameObject(), {120, 60}));
    // This image covers the whole toggle, so it is taken out of raycasts and the click lands on
    // the toggle's own Image.
    on.SetRaycastTarget(false);
    Toggle& toggle = Add<Toggle>(rect);
    toggle.SetGraphic(&on);
    std::vector<bool> changes;
    toggle.OnValueChanged().AddListener([&](bool value) { changes.push_back(value); });
    EXPECT_FALSE(on.Enabled());
    Click(Screen({0, 0}));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(on.Enabled());
    // The toggle is already on, so this raises nothing, and the next call is silent by design. The
    // click's change stays the only one recorded.
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(Controls, SliderFollowsThePointerWithinItsRange) {
    RectTransform& rect = Element("Slider", nullptr, {200, 20});
    Add<Image>(rect);
    RectTransform& area = Element("FillArea", &rect.GetGameObject(), {0, 0});
    area.Stretch();
    RectTransform& fill = Element("Fill", &area.GetGameObject(), {0, 0});
    Add<Image>(fill);
    Slider& slider = Add<Slider>(rect);
    slider.SetFillRect(&fill);
    // With no size of its own the fill is exactly as large as its anchors span, which makes its
    // width the slider's share of 200.
    fill.SetSizeDelta({0, 0});
    float last = -1;
    slider.OnValueChanged().AddListener([&](float v) { last = v; });
    // The slider spans x from -100 to 100, so a press at 50 gives (50 + 100) / 200 = 0.75 and a
    // fill 150 wide.
    input.MouseDown(Screen({50, 0}));
    Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_FLOAT_EQ(last, 0.75f);
    EXPECT_FLOAT_EQ(fill.Size().x, 150.0f);
    // The pointer is far outside the slider now, but the drag begun on it goes on and the value
    // stops at 1.
    input.MouseMove(Screen({400, 0}));
    Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    input.MouseUp(Screen({400, 0}));
    Frame();
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    // Whole numbers round 7.4 to 7, and a value below the range, such as -3, becomes its lower
    // end.
    slider.SetValue(7.4f);
    EXPECT_EQ(slider.Value(), 7.0f);
    slider.SetValue(-3);
    EXPECT_EQ(slider.Value(), 0.0f);
}

class ScrollView : public Controls {
protected:
    // The order of these three matters: members are initialised as declared, and each of the later
    // ones uses the view.
    RectTransform& view = Element("ScrollView", nullptr, {300, 300});
    RectTransform& content = Element("Content", &view.GetGameObject(), {0, 0});
    ScrollRect& scroll = Add<ScrollRect>(view);

    void SetUp() override {
        Add<Image>(view);
        // Anchored along the view's top edge with the pivot at its own top, the content has the
        // view's width, and its anchored y tells how far it has scrolled: 0 at the top, 600 at the
        // end.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 900});
        content.SetAnchoredPosition({0, 0});
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);
        // Clamping without inertia leaves the content exactly where the pointer put it, so the
        // tests can compare plain distances.
        scroll.SetMovementType(MovementType::Clamped);
        scroll.SetInertia(false);
        Frame();
    }

    // Moves in equal steps with a frame after each, as a real drag arrives. The last step already
    // reaches from + by, so the release adds no movement.
    void Drag(glm::vec2 from, glm::vec2 by, int steps) {
        input.MouseDown(Screen(from));
        Frame();
        for (int i = 1; i <= steps; ++i) {
            input.MouseMove(Screen(from + by * (static_cast<float>(i) / static_cast<float>(steps))));
            Frame();
        }
        input.MouseUp(Screen(from + by));
        Frame();
    }
};

TEST_F(ScrollView, DraggingMovesTheContentAndLetsGoOfTheButtonUnderIt) {
    // The content reaches from y 150 down to -750 on the canvas, so its middle is at -300 and a
    // row 350 above that sits at 50, where the drag starts.
    Button& row = MakeButton(&content.GetGameObject(), {0, 350});
    int clicks = 0;
    row.OnClick().AddListener([&] { ++clicks; });
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
    Drag({0, 50}, {0, 120}, 6);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(row.IsPressed());
    EXPECT_NEAR(content.AnchoredPosition().y, 120.0f, 1e-3f);
    // 120 of the 600 units are scrolled, and 1 means the top: 1 - 0.2 = 0.8.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f - 120.0f / 600.0f, 1e-4f);
    // From 120 this would lead to -280, but the clamp stops the content at 0.
    Drag({0, 0}, {0, -400}, 4);
    EXPECT_NEAR(content.AnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(ScrollView, PressTriggerInsideStillLetsTheViewScroll) {
    RectTransform& holdRect = Element("Hold", &content.GetGameObject(), {200, 100}, {0, 350});
    Add<Image>(holdRect);
    EventTrigger& trigger = Add<EventTrigger>(holdRect);
    std::vector<std::string> seen;
    trigger.OnDown().AddListener([&](PointerEventData&) { seen.push_back("down"); });
    trigger.OnUp().AddListener([&](PointerEventData&) { seen.push_back("up"); });
    trigger.OnClick().AddListener([&](PointerEventData&) { seen.push_back("click"); });
    Click(Screen({0, 50}));
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
    seen.clear();
    // A drag still gives the trigger its down and up but no click, and the view scrolls by the
    // full 60 although the press began on the trigger.
    Drag({0, 50}, {0, 60}, 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
    EXPECT_NEAR(content.AnchoredPosition().y, 60.0f, 1e-3f);
}

TEST_F(ScrollView, ScrollbarAndViewMoveEachOther) {
    RectTransform& barRect = Element("Scrollbar", nullptr, {20, 300}, {160, 0});
    RectTransform& area = Element("SlidingArea", &barRect.GetGameObject(), {0, 0});
    area.Stretch();
    RectTransform& handle = Element("Handle", &area.GetGameObject(), {0, 0});
    Add<Image>(handle);
    Scrollbar& bar = Add<Scrollbar>(barRect);
    bar.SetDirection(ScrollbarDirection::BottomToTop);
    bar.SetHandleRect(&handle);
    handle.SetSizeDelta({0, 0});
    scroll.SetVerticalScrollbar(&bar);
    Frame();
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
    // The bar's size is the visible share, 300 / 900, which makes the handle a third of the 300
    // high area.
    EXPECT_NEAR(bar.Size(), 300.0f / 900.0f, 1e-5f);
    EXPECT_NEAR(handle.Size().y, 100.0f, 1e-3f);
    // The bar moves the content at once, while the other direction, further down, is checked after
    // a frame.
    bar.SetValue(0);
    EXPECT_NEAR(content.AnchoredPosition().y, 600.0f, 1e-3f);
    scroll.SetVerticalNormalizedPosition(0.5f);
    Frame();
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-4f);
}

TEST_F(ScrollView, ElasticContentSpringsBackAfterBeingPulledPastItsEnd) {
    scroll.SetMovementType(MovementType::Elastic);
    Drag({0, 0}, {0, -200}, 4);
    const float pulled = content.AnchoredPosition().y;
    // Past its end the content follows the pointer only in part, so it stops somewhere between 0
    // and the full 200.
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -200.0f);
    harness.StepSeconds(1.0);
    EXPECT_NEAR(content.AnchoredPosition().y, 0.0f, 0.5f);
}

}  // namespace
}  // namespace uitest

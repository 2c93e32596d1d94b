/*
 * Checks how anchors, pivot, position and size delta turn into a rectangle and a local position,
 * and how these hold up when the parent, the transform or the screen changes. The numbers are
 * exact because parents are centred on their pivot: an edge of a 400 wide parent lies at 200. The
 * last two tests cover the canvas scale and the way from screen points to an element's own
 * coordinates.
 */
#include "UiFixture.h"

#include "platform/ui/LayoutPass.h"

namespace uitest {
namespace {

class Placement : public UiFixture {};

TEST_F(Placement, AnchorsPivotAndSizeGiveTheRectangleAndItsPlace) {
    RectTransform& parent = Element("Parent", nullptr, {400, 200});
    // The rect is measured from the element's pivot, and local is where that pivot lies from the
    // parent's middle. In the first case the anchor is the parent's lower left corner, (-200,
    // -100), and the position (10, 20) leads to (-190, -80).
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect rect;
        glm::vec2 local;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 30}, {{0, 0}, {50, 30}}, {-190, -80}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {{-190, -90}, {190, 90}}, {0, 0}},
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 40}, {{-40, -40}, {0, 0}}, {195, 95}},
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {0, 30}, {{-200, 0}, {200, 30}}, {0, 10}},
    };
    for (const Case& c : cases) {
        RectTransform& child = Element("Child", &parent.GetGameObject(), {0, 0});
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetAnchoredPosition(c.position);
        // The size delta is added to what the anchors span: in the second case they span 400 by
        // 200, and -20 on both axes leaves 380 by 180.
        child.SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(child.GetRect(), c.rect);
        EXPECT_EQ(glm::vec2(child.GetTransform().LocalPosition()), c.local);
    }
}

TEST_F(Placement, ParentResizeKeepsTheAnchoredPosition) {
    RectTransform& parent = Element("Parent", nullptr, {400, 200});
    RectTransform& corner = Element("Corner", &parent.GetGameObject(), {40, 40});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({-5, -5});
    RectTransform& band = Element("Band", &parent.GetGameObject(), {0, 20});
    band.SetAnchors({0, 0.5f}, {1, 0.5f});
    parent.SetSizeDelta({600, 200});
    // The right edge moves to 300 and the corner stays 5 inside it, at 295. The stretched band
    // grows with the parent to 600.
    EXPECT_EQ(glm::vec2(corner.GetTransform().LocalPosition()), glm::vec2(295, 95));
    EXPECT_EQ(band.Size(), glm::vec2(600, 20));
    // A height of 300 puts the top at 150, so the corner's y goes from 95 to 145.
    parent.SetSizeWithCurrentAnchors(Axis::Vertical, 300);
    EXPECT_EQ(glm::vec2(corner.GetTransform().LocalPosition()), glm::vec2(295, 145));
}

TEST_F(Placement, CopyPlacementTakesAnchorsPivotPositionAndSize) {
    RectTransform& target = Element("Location", nullptr, {0, 0});
    target.SetAnchors({0, 1}, {0, 1});
    target.SetPivot({0, 1});
    target.SetAnchoredPosition({20, -30});
    target.SetSizeDelta({120, 40});
    RectTransform& box = Element("Box", nullptr, {300, 300}, {50, 50});
    box.CopyPlacementFrom(target);
    EXPECT_EQ(box.AnchorMin(), target.AnchorMin());
    EXPECT_EQ(box.AnchorMax(), target.AnchorMax());
    EXPECT_EQ(box.Pivot(), target.Pivot());
    EXPECT_EQ(box.AnchoredPosition(), glm::vec2(20, -30));
    EXPECT_EQ(box.Size(), glm::vec2(120, 40));
    // Both elements have the same parent, so equal placement must also give equal corners on the
    // canvas.
    EXPECT_EQ(box.CanvasCorners(), target.CanvasCorners());
}

TEST_F(Placement, OutsideMovesOfTheTransformAreTakenIn) {
    RectTransform& panel = Element("Panel", nullptr, {200, 200});
    // Goes past the RectTransform on purpose. The anchored position has to take the move over, and
    // neither a layout pass nor a new size may put the old one back.
    panel.GetTransform().SetLocalPosition({50, 60, 0});
    EXPECT_EQ(panel.AnchoredPosition(), glm::vec2(50, 60));
    platform::ui::LayoutPass::Run(*root);
    EXPECT_EQ(glm::vec2(panel.GetTransform().LocalPosition()), glm::vec2(50, 60));
    panel.SetSizeDelta({100, 100});
    EXPECT_EQ(panel.AnchoredPosition(), glm::vec2(50, 60));
}

TEST_F(Placement, ReparentingKeepsTheScreenPlaceWhenAskedTo) {
    RectTransform& left = Element("Left", nullptr, {200, 200}, {-300, 0});
    RectTransform& right = Element("Right", nullptr, {200, 200}, {300, 0});
    RectTransform& control = Element("Control", &left.GetGameObject(), {0, 0}, {10, 10});
    control.SetAnchors({0, 0}, {1, 1});
    control.SetSizeDelta({-100, -100});
    // Taken before the move, to show afterwards that the control has not shifted on the canvas.
    const auto corners = control.CanvasCorners();
    control.GetGameObject().SetParent(&right.GetGameObject(), true);
    control.Sync();
    // The parents' middles are 600 apart, so staying in place turns x = 10 into 10 - 600 = -590.
    // Without that wish, as below, the anchored position is kept and the element moves along.
    EXPECT_EQ(control.AnchoredPosition(), glm::vec2(-590, 10));
    EXPECT_EQ(control.CanvasCorners(), corners);

    RectTransform& other = Element("Other", &left.GetGameObject(), {50, 50}, {10, 10});
    other.GetGameObject().SetParent(&right.GetGameObject(), false);
    other.Sync();
    EXPECT_EQ(other.AnchoredPosition(), glm::vec2(10, 10));
}

TEST_F(Placement, CanvasScalesFromTheReferenceResolution) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // A match of 0 goes by the width, 2400 / 1280 = 1.875, and 1 by the height, 1080 / 720 = 1.5.
    // In between the mix is geometric: ratios 2 and 1 at one half give the root of 2, not 1.5.
    for (Case c : {Case{{1280, 720}, 1, 1}, Case{{1920, 1080}, 0, 1.5f}, Case{{2400, 1080}, 1, 1.5f},
                   Case{{2400, 1080}, 0, 1.875f}, Case{{2560, 720}, 0.5f, std::sqrt(2.0f)}}) {
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, Canvas::kReferenceResolution, c.match), c.scale, 1e-5f);
    }
    platform::Screen::Set(2400, 1080, 0);
    canvas->SetMatchWidthOrHeight(1);
    EXPECT_EQ(canvas->Size(), glm::vec2(1600, 720));
    // Viewport points start at a corner but canvas points in the middle: (0.75 - 0.5) * 1600 =
    // 400.
    EXPECT_EQ(canvas->ViewportToCanvas({0.75f, 0.5f}), glm::vec2(400, 0));
    EXPECT_EQ(canvas->ScreenToCanvas({1200, 540}), glm::vec2(0, 0));
    // At scale 1.5 the offset (100, -100) is (150, -150) pixels from the screen's middle (1200,
    // 540).
    EXPECT_EQ(canvas->CanvasToScreen({100, -100}), glm::vec2(1350, 390));
}

TEST_F(Placement, ScreenPointsFindTheirPlaceInAnElement) {
    RectTransform& button = Element("Button", nullptr, {100, 100}, {100, 50});
    EXPECT_EQ(*button.ScreenToLocal(Screen({100, 50})), glm::vec2(0, 0));
    EXPECT_TRUE(button.ContainsScreenPoint(Screen({149, 99})));
    EXPECT_FALSE(button.ContainsScreenPoint(Screen({151, 50})));
    button.GetTransform().SetLocalScale({2, 2, 1});
    // Doubled in scale around its middle at 100, the button now reaches x = 200.
    EXPECT_TRUE(button.ContainsScreenPoint(Screen({190, 50})));
    button.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // Turned by 90 degrees, the button's own x axis points up the screen. The point is 20 above
    // the middle, which at scale 2 is 10 in local units.
    EXPECT_NEAR(button.ScreenToLocal(Screen({100, 70}))->x, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace uitest

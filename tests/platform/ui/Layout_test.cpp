/*
 * Checks how layout groups place and size their children, how a fitter sizes a list to its rows,
 * and when a frame lays out again at all. Most tests call LayoutPass::Run on the root to get the
 * result at once. The one on repeated frames uses Frame and compares the pass's running count of
 * trees laid out.
 */
#include "UiFixture.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutPass.h"

namespace uitest {
namespace {

class Layout : public UiFixture {
protected:
    // A negative preferred value means none on that axis. With both negative the child gets no
    // LayoutElement, and the group has only its own size to go by.
    RectTransform& Child(RectTransform& parent, glm::vec2 size, glm::vec2 preferred = {-1, -1}) {
        RectTransform& rect = Element("Child", &parent.GetGameObject(), size);
        if (preferred.x >= 0 || preferred.y >= 0) Add<LayoutElement>(rect).SetPreferredSize(preferred);
        return rect;
    }
    // The corner at index 1 is the top left one. Positions are on the canvas, with the origin in
    // its middle and y pointing up.
    static glm::vec2 TopLeft(const RectTransform& rect) {
        const auto corners = rect.CanvasCorners();
        return corners[1];
    }
};

TEST_F(Layout, VerticalGroupStacksControlledChildrenFromTheTop) {
    RectTransform& column = Element("Column", nullptr, {200, 400});
    auto& group = Add<VerticalLayoutGroup>(column);
    group.SetPadding({10, 10, 10, 10});
    group.SetSpacing(5);
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, false);
    RectTransform& a = Child(column, {30, 30}, {-1, 50});
    RectTransform& b = Child(column, {30, 30}, {-1, 60});
    RectTransform& hidden = Child(column, {30, 30}, {-1, 70});
    hidden.GetGameObject().SetActive(false);
    RectTransform& ignored = Child(column, {30, 30});
    Add<LayoutElement>(ignored).SetIgnoreLayout(true);
    LayoutPass::Run(*root);
    EXPECT_EQ(a.Size(), glm::vec2(180, 50));
    // The column's top is at 200, so less the padding the first child starts at 190. The second
    // follows at 190 - 50 - 5 = 135. Both are 200 - 10 - 10 = 180 wide.
    EXPECT_EQ(TopLeft(a), glm::vec2(-90, 190));
    EXPECT_EQ(b.Size(), glm::vec2(180, 60));
    EXPECT_EQ(TopLeft(b), glm::vec2(-90, 135));
    EXPECT_EQ(ignored.Size(), glm::vec2(30, 30));
    // The inactive and the ignored child add neither height nor spacing, which leaves 135.
    EXPECT_EQ(group.PreferredHeight(), 10 + 50 + 5 + 60 + 10.0f);
}

// The frames' passes lay out a tree only when something a group reads changed,
// and a change a group reads is laid out again at the next frame.
TEST_F(Layout, FramesLayOutOnlyWhatAGroupReadsChanged) {
    RectTransform& column = Element("Column", nullptr, {200, 400});
    auto& group = Add<VerticalLayoutGroup>(column);
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, false);
    RectTransform& a = Child(column, {30, 30}, {-1, 50});
    RectTransform& b = Child(column, {30, 30}, {-1, 60});
    RectTransform& loose = Element("Loose", nullptr, {40, 40});
    // Two frames let the new tree settle before the count is taken as the baseline.
    Frame();
    Frame();
    const auto settled = LayoutPass::TreesLaidOut();
    Frame();
    EXPECT_EQ(LayoutPass::TreesLaidOut(), settled) << "an unchanged interface is laid out again";
    loose.SetAnchoredPosition({100, 0});
    loose.SetSizeDelta({80, 20});
    Frame();
    EXPECT_EQ(LayoutPass::TreesLaidOut(), settled) << "no group reads an element outside every group";
    // The new height reaches the group through the LayoutElement alone: the first child grows to
    // 90 and the second moves down to 200 - 90 = 110.
    a.GetGameObject().GetComponent<LayoutElement>()->SetPreferredSize({-1, 90});
    Frame();
    EXPECT_GT(LayoutPass::TreesLaidOut(), settled);
    EXPECT_EQ(a.Size(), glm::vec2(200, 90));
    EXPECT_EQ(TopLeft(b), glm::vec2(-100, 200 - 90));
    // One more frame may still lay out after the change. From the count after it onwards, an idle
    // frame must add nothing.
    Frame();
    const auto relaid = LayoutPass::TreesLaidOut();
    Frame();
    EXPECT_EQ(LayoutPass::TreesLaidOut(), relaid) << "the tree did not settle after the change";
    // Switching a child off also counts as a change the group reads.
    b.GetGameObject().SetActive(false);
    Frame();
    EXPECT_GT(LayoutPass::TreesLaidOut(), relaid);
}

TEST_F(Layout, HorizontalGroupPlacesItsBlockByTheAlignment) {
    RectTransform& row = Element("Row", nullptr, {300, 100});
    auto& group = Add<HorizontalLayoutGroup>(row);
    group.SetSpacing(10);
    group.SetChildForceExpand(false, false);
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    RectTransform& first = Child(row, {40, 40});
    RectTransform& second = Child(row, {40, 20});
    RectTransform& third = Child(row, {40, 40});
    LayoutPass::Run(*root);
    // 140 wide in 300: 80 to spare on each side.
    EXPECT_EQ(TopLeft(first), glm::vec2(-150 + 80, 20));
    // The second child starts after the free 80, one child of 40 and a gap of 10, so at 130. Being
    // 20 high, its top is at 10.
    EXPECT_EQ(TopLeft(second), glm::vec2(-150 + 130, 10));
    EXPECT_EQ(TopLeft(third).x, -150 + 180.0f);
    // Expanded, each gets a third of the spare room and sits in the middle of its slot.
    group.SetChildForceExpand(true, false);
    LayoutPass::Run(*root);
    // The spare 160 is shared by three, which makes a slot about 93.3 wide. A child of 40 sits
    // about 26.7 into it, and the gap of 10 between slots remains.
    const float slot = 40 + 160 / 3.0f;
    EXPECT_NEAR(TopLeft(first).x, -150 + (slot - 40) * 0.5f, 1e-3f);
    EXPECT_NEAR(TopLeft(third).x, -150 + 2 * (slot + 10) + (slot - 40) * 0.5f, 1e-3f);
}

TEST_F(Layout, FitterSizesAContentListToItsRows) {
    RectTransform& list = Element("Content", nullptr, {250, 10});
    list.SetPivot({0.5f, 1});
    auto& group = Add<VerticalLayoutGroup>(list);
    group.SetPadding({0, 0, 8, 8});
    group.SetSpacing(10);
    group.SetChildControlSize(true, false);
    group.SetChildForceExpand(true, false);
    // Only the height is fitted, so the width stays 250 while the height of 10 is replaced by what
    // the rows need.
    Add<ContentSizeFitter>(list).SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) Child(list, {0, 50});
    LayoutPass::Run(*root);
    // Padding 16, four rows 200 and three gaps 30 make 246. A fifth row with its gap brings it to
    // 306.
    EXPECT_EQ(list.Size(), glm::vec2(250, 8 + 4 * 50 + 3 * 10 + 8));
    Child(list, {0, 50});
    LayoutPass::Run(*root);
    EXPECT_EQ(list.Size().y, 8 + 5 * 50 + 4 * 10 + 8.0f);
}

}  // namespace
}  // namespace uitest

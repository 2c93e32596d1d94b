/*
 * Builds the achievement screen: a canvas with a header, a close button and a grid of five daily
 * boxes and one special box. The helpers create the widgets and store pointers to them in the box
 * components, which later fill them with data; the texts and pictures given here are mostly first
 * values. The focus links are made last, since they need all the boxes and their claim buttons.
 * The special box must stay last in ui.Boxes, because the linking and the click handlers pick it
 * out by that place.
 */
#include "screens/AchievementScreen.h"

#include "app/GameScreen.h"
#include "app/Manager.h"
#include "app/UiKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/AchievementBoxSpecial.h"
#include "screens/AchievementUI.h"
#include "server/LoginManager.h"
#include "ui/DefaultSelector.h"
#include "ui/FocusFrame.h"
#include "ui/MenuSelector.h"

#include <string>

namespace Tamri {
namespace {

using platform::GameObject;
using platform::ui::Button;
using platform::ui::Image;
using platform::ui::RectTransform;
using platform::ui::Text;
using platform::ui::TextAnchor;
using namespace UiKit;
using Direction = Enum::SelectDirection;
using State = AchievementBoxNormal::State;

// With the steps below, the boxes lie 20 apart sideways and 18 up and down. A focused box is 390 *
// 1.05 = 409.5 wide, growing by less than 10 on each side, so it stays clear of its neighbours.
constexpr glm::vec2 kBoxSize{390, 244};
// Three columns take 2 * 410 + 390 = 1210, which leaves 25 on either side at the minimum width.
constexpr float kColumnStep = 410;
constexpr float kTopRowY = 95;
constexpr float kRowStep = 262;
// Wide enough for the three columns and their margins on any screen.
constexpr float kMinimumWidth = 1260;
constexpr glm::vec4 kBarOrange{1.0f, 0.62f, 0.20f, 1.0f};
// A box grows a little with the focus: the grid leaves little room.
constexpr float kBoxFocusScale = 1.05f;

// The picture, what to do and the progress bar, shared by both kinds of box.
void BuildProgress(GameObject& face, AchievementBoxNormal& box) {
    box.Image = &Picture(Box(face, "Picture", {0, 1}, {0, 1}, {18, -18}, {96, 96}), "Achievement_Customers");
    box.Image->SetPreserveAspect(true);
    box.DescriptionText = &WrappedLabel(Box(face, "Description", {0, 1}, {0, 1}, {126, -18}, {246, 96}), 24,
                                        TextAnchor::MiddleLeft, kInk);
    RectTransform& back = Box(face, "Bar", {0.5f, 1}, {0.5f, 1}, {0, -128}, {354, 30});
    Sliced(back, "UI_BarBack", 16);
    box.SlidingBar = &Picture(Fill(back.GetGameObject(), "Fill"), "UI_BarFill");
    // The fill amount that Synchronize sets takes effect on an image of the filled type.
    box.SlidingBar->SetType(platform::ui::ImageType::Filled);
    box.SlidingBar->SetFillMethod(platform::ui::FillMethod::Horizontal);
    box.SlidingBar->SetColor(kBarOrange);
    box.SlidingBarText = &Label(Fill(back.GetGameObject(), "Count"), "0/0", 20, TextAnchor::MiddleCenter, kWhite);
}

// What can be done now, at the bottom right: nothing yet, claim, or claimed.
void BuildStates(GameObject& face, AchievementBoxNormal& box) {
    // All three states take the same 170 by 62 place in the corner. They don't collide because
    // Synchronize keeps just the one for the current state active.
    RectTransform& waiting = Box(face, "Unfinished", {1, 0}, {1, 0}, {-18, 16}, {170, 62});
    Sliced(waiting, "UI_ButtonGrey", 40);
    Localize(Label(Fill(waiting.GetGameObject(), "Label"), "", 26, TextAnchor::MiddleCenter, kWhite), "Achievement/Claim");
    Button& claim = CaptionButton(face, "ClaimButton", "UI_ButtonGreen", "", {0, 0}, {170, 62});
    // CaptionButton places its button from the centre, so anchors, pivot and position are set anew
    // to bring it to the same corner as the other two.
    RectTransform& claimRect = platform::ui::RectTransformOf(claim.GetGameObject());
    claimRect.SetAnchors({1, 0}, {1, 0});
    claimRect.SetPivot({1, 0});
    claimRect.SetAnchoredPosition({-18, 16});
    Localize(*claim.GetGameObject().Find("Label")->GetComponent<Text>(), "Achievement/Claim");
    RectTransform& claimed = Box(face, "Claimed", {1, 0}, {1, 0}, {-18, 16}, {170, 62});
    Picture(Box(claimed.GetGameObject(), "Check", {0, 0.5f}, {0, 0.5f}, {0, 0}, {52, 52}), "UI_Check");
    Localize(Label(Box(claimed.GetGameObject(), "Label", {0, 0}, {0, 0}, {56, 0}, {114, 62}), "", 24,
                   TextAnchor::MiddleLeft, kInk),
             "Achievement/Claimed");
    box.ClaimButton = &claim;
    box.StateObjects = {{State::Unfinished, &waiting.GetGameObject()},
                        {State::CanClaim, &claim.GetGameObject()},
                        {State::AlreadyClaim, &claimed.GetGameObject()}};
}

RectTransform& BoxFace(GameObject& grid, const std::string& name, int index) {
    // The index runs row by row: index 5 gives column 5 % 3 - 1 = 1 and row 5 / 3 = 1, so the box
    // is centred at x = 410, y = 95 - 262 = -167.
    const float x = static_cast<float>(index % 3 - 1) * kColumnStep;
    const float y = kTopRowY - static_cast<float>(index / 3) * kRowStep;
    RectTransform& rect = Centred(grid, name, {x, y}, kBoxSize);
    Sliced(rect, "UI_Panel", 48);
    return rect;
}

AchievementBoxNormal& BuildDailyBox(GameObject& grid, int index) {
    GameObject& face = BoxFace(grid, "Box" + std::to_string(index + 1), index).GetGameObject();
    auto& box = *face.AddComponent<AchievementBoxNormal>();
    BuildProgress(face, box);
    // The reward ends at x = 18 + 180 = 198 and the state's place begins at 390 - 18 - 170 = 202,
    // so a wider reward would run under the button.
    RectTransform& coin = Box(face, "Reward", {0, 0}, {0, 0}, {18, 20}, {180, 54});
    Picture(Box(coin.GetGameObject(), "Coin", {0, 0.5f}, {0, 0.5f}, {0, 0}, {48, 48}), "Icon_TamriCoin");
    box.RewardText =
        &Label(Box(coin.GetGameObject(), "Amount", {0, 0}, {0, 0}, {56, 0}, {124, 54}), "", 30, TextAnchor::MiddleLeft, kInk);
    box.CoinObject = &coin.GetGameObject();
    BuildStates(face, box);
    return box;
}

AchievementBoxSpecial& BuildSpecialBox(GameObject& grid, int index) {
    RectTransform& rect = BoxFace(grid, "SpecialBox", index);
    GameObject& face = rect.GetGameObject();
    auto& box = *face.AddComponent<AchievementBoxSpecial>();

    // The two looks are separate children filling the same face, so switching one object on and
    // the other off changes the whole box.
    GameObject& mystery = Fill(face, "Mystery").GetGameObject();
    Picture(Centred(mystery, "Glow", {0, 38}, {150, 150}), "UI_Star").SetColor({1.0f, 0.85f, 0.4f, 0.9f});
    ShadowedLabel(mystery, "Question", "?", 84, {0, 38}, {120, 120});
    Button& reveal = CaptionButton(mystery, "RevealButton", "UI_Button", "", {0, -78}, {300, 66});
    Localize(*reveal.GetGameObject().Find("Label")->GetComponent<Text>(), "Achievement/Reveal");
    reveal.OnClick().AddPersistentListener([&box] { box.TriggerClick(); });
    box.RevealButton = &reveal;

    GameObject& revealed = Fill(face, "Revealed").GetGameObject();
    // Progress and states go below the revealed look, not the face, so they disappear with it
    // while the achievement is a mystery.
    BuildProgress(revealed, box);
    RectTransform& blueprint = Box(revealed, "Reward", {0, 0}, {0, 0}, {18, 20}, {180, 54});
    // The reward goes into the blueprint fields. The base class's RewardText and CoinObject stay
    // null here, and its Synchronize skips them.
    box.BlueprintImage =
        &Picture(Box(blueprint.GetGameObject(), "Blueprint", {0, 0.5f}, {0, 0.5f}, {0, 0}, {54, 54}), "Blueprint_Food");
    box.BlueprintText = &Label(Box(blueprint.GetGameObject(), "Amount", {0, 0}, {0, 0}, {60, 0}, {120, 54}), "", 30,
                               TextAnchor::MiddleLeft, kInk);
    BuildStates(revealed, box);
    // The claim goes through the special box's own rule (revealed: claim).
    box.ClaimButton->OnClick().AddPersistentListener([&box] { box.TriggerClick(); });
    box.Objects = {&mystery, &revealed};
    // Hangs on the face itself, so the badge shows with both looks; at 126 above the centre it
    // sits across the box's upper edge, which is at 122.
    Localize(ShadowedLabel(face, "Badge", "", 22, {0, kBoxSize.y / 2 + 4}, {200, 30}), "Achievement/Special");
    return box;
}

void BuildHeader(GameObject& panel, AchievementUI& ui) {
    Text& title = ShadowedLabel(panel, "Title", "", 46, {0, 0}, {760, 64});
    // ShadowedLabel makes two objects, the text and its shadow, and both must move together.
    // Adding to each one's position keeps the small distance between them.
    for (GameObject* part : {panel.Find("TitleShadow"), panel.Find("Title")}) {
        RectTransform& rect = platform::ui::RectTransformOf(*part);
        rect.SetAnchors({0.5f, 1}, {0.5f, 1});
        rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2(0, -52));
    }
    Localize(title, "Achievement/Title");
    RectTransform& pill = Box(panel, "Countdown", {0.5f, 1}, {0.5f, 1}, {0, -92}, {520, 48});
    Sliced(pill, "UI_PanelDark", 24);
    ui.TimeText = &Label(Fill(pill.GetGameObject(), "Time"), "", 22, TextAnchor::MiddleCenter, kCream);
    // The countdown's length varies with the language, so the text may shrink from 22 down to 12
    // to stay inside the pill.
    ui.TimeText->SetBestFit(true);
    ui.TimeText->SetBestFitRange(12, 22);
}

Button& BuildClose(GameObject& panel, AchievementUI& ui) {
    RectTransform& rect = Box(panel, "CloseButton", {1, 1}, {0.5f, 0.5f}, {-64, -62}, {84, 84});
    // The picture has to take pointer hits itself, as it is what the player presses.
    Picture(rect, "UI_Close").SetRaycastTarget(true);
    auto& close = *rect.GetGameObject().AddComponent<Button>();
    close.OnClick().AddPersistentListener([&ui] { ui.Close(); });
    return close;
}

// Handles Right and Down only: the way back is Left for Right, and Up for anything else.
void LinkBothWays(MenuSelector& from, Direction direction, MenuSelector& to) {
    from.SetLink(direction, &to);
    to.SetLink(direction == Direction::Right ? Direction::Left : Direction::Up, &from);
}

// Two rows of three, left to right and up and down between them; the close
// button above the top row's right end. The special box's links are set each
// time the screen shows, as the device can reveal it or not.
void LinkFocus(GameObject& panel, AchievementUI& ui, Button& close) {
    std::vector<MenuSelector*> boxes;
    for (AchievementBoxNormal* box : ui.Boxes) {
        // The node's OK is tied to the claim button at first; the special box changes that through
        // its Selector whenever it switches looks.
        MenuSelector& selector = FocusFrame(box->GetGameObject(), box->ClaimButton);
        selector.ScalingFactor = kBoxFocusScale;
        boxes.push_back(&selector);
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        // The bound boxes.size() - 1 keeps the special box out of these pairs. With six boxes this
        // links 0-1, 1-2 and 3-4 sideways, and 0-3 and 1-4 up and down.
        if (i % 3 != 2 && i + 1 < boxes.size() - 1) LinkBothWays(*boxes[i], Direction::Right, *boxes[i + 1]);
        if (i + 3 < boxes.size() - 1) LinkBothWays(*boxes[i], Direction::Down, *boxes[i + 3]);
        if (i < 3) boxes[i]->SetLink(Direction::Up, nullptr);
    }
    MenuSelector& special = *boxes.back();
    // Only the ways out of the special box are set here. The ways into it, from the box on its
    // left and the one above, are left open, and those two neighbours are handed to the screen's
    // component in that order.
    special.SetLink(Direction::Left, boxes[boxes.size() - 2]);
    special.SetLink(Direction::Up, boxes[2]);
    ui.SpecialBoxSelector = &special;
    ui.BoxesSelectorNearSpecialBox = {boxes[boxes.size() - 2], boxes[2]};
    // The cast holds because the last box is the special one.
    static_cast<AchievementBoxSpecial*>(ui.Boxes.back())->Selector = &special;

    MenuSelector& closing = FocusFrame(close, FrameShape::Round);
    // The close button can be reached from anywhere in the top row, but Down from it leads to the
    // right-hand box, the one beneath it.
    for (size_t i = 0; i < 3; ++i) boxes[i]->SetLink(Direction::Up, &closing);
    closing.SetLink(Direction::Down, boxes[2]);

    auto& focus = *panel.AddComponent<DefaultSelector>();
    std::vector<MenuSelector*> others(boxes.begin() + 1, boxes.end());
    others.push_back(&closing);
    // The first box is the default; the close button joins the others here, as it isn't among the
    // boxes.
    focus.SetDefault(boxes.front(), others);
}

}  // namespace

MenuScreens::Opener BuildAchievement(platform::World& world, GameScreen& screen) {
    GameObject* root = world.CreateObject("AchievementCanvas");
    auto* canvas = root->AddComponent<platform::ui::Canvas>();
    canvas->SetSortingOrder(10);
    canvas->SetMinimumWidth(kMinimumWidth);
    GameObject& panel = Fill(*root, kAchievementPanel).GetGameObject();
    Picture(Fill(panel, "Shade"), "UI_White").SetColor({0.08f, 0.05f, 0.03f, 0.55f});
    auto& ui = *panel.AddComponent<AchievementUI>();
    ui.Screen = &screen;
    Button& close = BuildClose(panel, ui);
    BuildHeader(panel, ui);

    GameObject& grid = Centred(panel, "Boxes", {0, -32}, {3 * kColumnStep, 2 * kRowStep}).GetGameObject();
    // The loop index is both the place in the grid and the place in ui.Boxes, on which the focus
    // links depend.
    for (int i = 0; i < 5; ++i) ui.Boxes.push_back(&BuildDailyBox(grid, i));
    ui.Boxes.push_back(&BuildSpecialBox(grid, 5));
    auto canUseServer = [&ui] { return ui.CanUseServer(); };
    for (AchievementBoxNormal* box : ui.Boxes) {
        box->CanUseServer = canUseServer;
        // The special box is left out because its claim button already has a listener; a second
        // one would send two claims for one press.
        if (box != ui.Boxes.back()) box->ClaimButton->OnClick().AddPersistentListener([box] { box->Claim(); });
    }
    LinkFocus(panel, ui, close);

    screen.Interfaces.push_back({Enum::Interface::Achievement, &panel});
    // The panel starts hidden, and the returned function shows it through the screen's component.
    panel.SetActive(false);
    return [&ui] { ui.Show(); };
}

}  // namespace Tamri

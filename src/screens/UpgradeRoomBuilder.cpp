/*
 * Assembles the upgrade room's panel and wires its buttons to UpgradeRoomUI and UpgradeRoomBox.
 * BuildUpgradeRoom makes the tabs, power-up column and boxes first, since the focus list and the
 * guide's marks are taken from them afterwards. The same boxes serve both tabs, so each is built
 * with the widgets for power-ups and upgrades alike, and UpgradeRoomBox::Synchronize decides which
 * are visible. The click handlers refer to the room and box components, so these must outlive the
 * buttons. No profile data is read while building; the returned opener fills the room.
 */
#include "screens/UpgradeRoomBuilder.h"

#include "app/GameScreen.h"
#include "app/TutorialDriver.h"
#include "app/UiKit.h"
#include "data/Const.h"
#include "data/EnumNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/DataSelf.h"
#include "screens/PlayerPowerUp.h"
#include "screens/ScreenFrame.h"
#include "screens/UpgradeRoomBox.h"
#include "screens/UpgradeRoomUI.h"
#include "ui/FocusGroup.h"
#include "ui/LocalizedText.h"

#include <string>

namespace Tamri {
namespace {

using platform::GameObject;
using platform::ui::Button;
using platform::ui::RectTransform;
using platform::ui::Text;
using platform::ui::TextAnchor;
using namespace UiKit;

// MarkForGuide indexes boxes 0 to 2, so fewer than three would read past the end; a kind beyond
// the last box is not shown.
constexpr int kBoxes = 3;
constexpr glm::vec2 kBoxSize{820, 150};
// The step is the box height of 150 plus a gap of 10.
constexpr float kBoxStep = 160;
// Enough marks for the top Food level and the most lives the table gives.
constexpr int kLifeMarks = 7;
constexpr int kStarMarks = 5;

Button& BoxButton(GameObject& parent, const std::string& name, const char* face, const std::string& caption,
                  glm::vec2 position) {
    // The label is made empty and gets its text from the key, so CaptionButton must name the text
    // child "Label"; BuildBuyGroup looks it up by the same name.
    Button& button = CaptionButton(parent, name, face, "", position, {190, 58});
    Localize(*button.GetGameObject().Find("Label")->GetComponent<Text>(), caption);
    return button;
}

// A row of marks: a dim picture for each, the lit one over it.
GameObject& Marks(GameObject& box, const std::string& name, const char* dim, const char* lit, int count,
                  std::vector<GameObject*>& litMarks) {
    // Marks are 32 wide and 36 apart: seven take 252, five take 180.
    RectTransform& row = Box(box, name, {0, 0}, {0, 0}, {150, 12}, {static_cast<float>(count) * 36, 32});
    for (int i = 0; i < count; ++i) {
        RectTransform& mark = Box(row.GetGameObject(), "Mark" + std::to_string(i), {0, 0.5f}, {0, 0.5f},
                                  {static_cast<float>(i) * 36, 0}, {32, 32});
        auto& shade = Picture(mark, dim);
        // Stars use one picture for both states, so the lower one is darkened to tell them apart;
        // hearts have their own empty picture and keep its colours.
        if (std::string(dim) == lit) shade.SetColor({0.3f, 0.25f, 0.2f, 0.6f});
        // Only the lit pictures are handed back; the dim ones stay on, so a mark switched off
        // still shows its place.
        litMarks.push_back(&Picture(Fill(mark.GetGameObject(), "Lit"), lit).GetGameObject());
    }
    return row.GetGameObject();
}

// Builds the right-hand group with the blueprint count, price and buy button. The texts start
// empty and are filled by UpgradeRoomBox::Synchronize, which also hides the group when there is
// nothing to buy.
void BuildBuyGroup(GameObject& box, UpgradeRoomBox& entry) {
    RectTransform& group = Box(box, "BuyGroup", {1, 0.5f}, {1, 0.5f}, {-16, 0}, {230, 130});
    entry.UpgradeObject = &group.GetGameObject();
    GameObject& g = group.GetGameObject();
    entry.BlueprintImage = &Picture(Box(g, "Blueprint", {0, 1}, {0, 1}, {0, -4}, {40, 40}), "UI_White");
    entry.BlueprintAmount =
        &Label(Box(g, "BlueprintAmount", {0, 1}, {0, 1}, {44, -4}, {70, 40}), "", 26, TextAnchor::MiddleLeft, kWhite);
    Picture(Box(g, "Coin", {0, 1}, {0, 1}, {114, -8}, {32, 32}), "Icon_TamriCoin");
    entry.PriceText =
        &Label(Box(g, "Price", {0, 1}, {0, 1}, {150, -4}, {84, 40}), "", 26, TextAnchor::MiddleLeft, kGold);
    entry.PriceText->SetBestFit(true);
    entry.PriceText->SetBestFitRange(14, 26);
    Button& buy = BoxButton(g, "BuyButton", "UI_ButtonGreen", "Upgrade/Buy", {0, -30});
    buy.OnClick().AddPersistentListener([&entry] { entry.Upgrade(); });
    entry.BuyButton = &buy;
    // Kept so that the caption can switch between Upgrade/Buy and Upgrade/Unlock when the box
    // changes kind.
    entry.BuyCaption = buy.GetGameObject().Find("Label")->GetComponent<LocalizedText>();
    RectTransform& overlay = Fill(buy.GetGameObject(), "Overlay");
    Sliced(overlay, "UI_ButtonGrey", 40);
    // Moved ahead of the label among the button's children, so the grey face lies under the
    // caption instead of covering it.
    overlay.GetGameObject().SetAsFirstSibling();
    entry.OverlayButton = &overlay.GetGameObject();
}

UpgradeRoomBox& BuildBox(GameObject& list, UpgradeRoomUI& room, int index) {
    // Box 2 sits at -320, measured down from the top of the list.
    RectTransform& rect =
        Box(list, "UpgradeBox" + std::to_string(index), {0.5f, 1}, {0.5f, 1}, {0, -index * kBoxStep}, kBoxSize);
    GameObject& box = rect.GetGameObject();
    Sliced(rect, "UI_PanelDark", 48);
    auto& entry = *box.AddComponent<UpgradeRoomBox>();
    entry.Room = &room;
    // The whole box is a button, so pressing it outside the inner buttons runs the same confirm
    // action as the remote.
    entry.Selector = &ScreenFrame::Clicks(*box.AddComponent<Button>());
    entry.Selector->OnClick().AddPersistentListener([&entry] { entry.Confirm(); });

    RectTransform& picture = Box(box, "Image", {0, 0.5f}, {0.5f, 0.5f}, {78, 0}, {116, 116});
    entry.UpgradeImage = &Picture(picture, "UI_White");
    entry.UpgradeImage->SetPreserveAspect(true);
    Text& name = Label(Box(box, "Name", {0, 1}, {0, 1}, {150, -10}, {400, 42}), "", 30, TextAnchor::MiddleLeft, kGold);
    name.SetBestFit(true);
    name.SetBestFitRange(16, 30);
    entry.Name = name.GetGameObject().AddComponent<LocalizedText>();
    Text& about =
        WrappedLabel(Box(box, "Description", {0, 1}, {0, 1}, {150, -52}, {410, 56}), 20, TextAnchor::UpperLeft, kCream);
    entry.Description = about.GetGameObject().AddComponent<LocalizedText>();
    entry.LifeToggleList = &Marks(box, "LifeMarks", "UI_HeartEmpty", "UI_Heart", kLifeMarks, entry.LifeMarks);
    entry.StarToggleList = &Marks(box, "StarMarks", "UI_Star", "UI_Star", kStarMarks, entry.StarMarks);

    BuildBuyGroup(box, entry);
    Button& equip = BoxButton(box, "EquipButton", "UI_Button", "Upgrade/Equip", {0, 0});
    // Anchored again to the box's right edge. -131 is the margin of 16 plus half the 230 width of
    // the buy group, which is the middle of that group's space.
    RectTransform& equipRect = platform::ui::RectTransformOf(equip.GetGameObject());
    equipRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    equipRect.SetAnchoredPosition({-131, 0});
    equip.OnClick().AddPersistentListener([&entry] { entry.Equip(); });
    entry.EquipButton = &equip;
    // Both labels take the same place as the buy group and the equip button. That works because
    // UpgradeBoxState makes just one of the four visible: an upgrade has buy or max, a power-up
    // has buy, equip or equipped.
    for (auto [name, key, colour] :
         {std::tuple{"EquippedText", "Upgrade/Equipped", kGold}, std::tuple{"MaxLevelText", "Upgrade/Max", kSky}}) {
        Text& label =
            Label(Box(box, name, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {230, 58}), "", 30, TextAnchor::MiddleCenter, colour);
        Localize(label, key);
        (std::string(name) == "EquippedText" ? entry.EquippedText : entry.MaxLevelText) = &label.GetGameObject();
    }
    return entry;
}

// The three power-ups down the left: the locked ones shaded, the carried one ticked.
void BuildPowerUps(GameObject& panel, UpgradeRoomUI& room) {
    RectTransform& column = Box(panel, "PlayerPowerUp", {0, 1}, {0, 1}, {24, -200}, {150, 470});
    Sliced(column, "UI_PanelDark", 48);
    auto& row = *column.GetGameObject().AddComponent<PlayerPowerUp>();
    for (size_t i = 0; i < Const::UnlockTypes.size(); ++i) {
        const BlueprintType type = Const::UnlockTypes[i];
        // Faces are 120 high at a step of 148, so they start at -20, -168 and -316; the third ends
        // at 436, inside the column's 470.
        RectTransform& rect = Box(column.GetGameObject(), EnumName(type), {0.5f, 1}, {0.5f, 1},
                                  {0, -20 - static_cast<float>(i) * 148}, {120, 120});
        auto& face = Picture(rect, "UI_Circle");
        face.SetColor({0.95f, 0.86f, 0.66f, 1.0f});
        face.SetRaycastTarget(true);
        Picture(Centred(rect.GetGameObject(), "Icon", {0, 0}, {92, 92}), ("Upgrade_" + EnumName(type)).c_str());
        RectTransform& lock = Centred(rect.GetGameObject(), "Lock", {0, 0}, {120, 120});
        Picture(lock, "UI_Circle").SetColor({0.08f, 0.05f, 0.03f, 0.65f});
        RectTransform& carried = Box(rect.GetGameObject(), "Carried", {1, 0}, {0.5f, 0.5f}, {-12, 12}, {44, 44});
        Picture(carried, "UI_Check");
        auto& button = ScreenFrame::Clicks(*rect.GetGameObject().AddComponent<Button>());
        // Choosing the carried power-up from the row is the same as its box's equip button.
        button.OnClick().AddPersistentListener(
            [&room, type] { DataSelf::Instance()->User->EquipPowerUp(type, [&room] { room.Synchronize(); }); });
        // Filled in the order of Const::UnlockTypes, so an index stands for the same power-up in
        // both.
        row.PowerUps.push_back({&button, &lock.GetGameObject(), &carried.GetGameObject()});
    }
    room.PlayerPowerUp = &row;
}

// The guide's upgrade-room section: the buy group of a power-up, each box in
// turn, the row of power-ups, the upgrades tab, then each upgrade.
void MarkForGuide(GameScreen& screen, UpgradeRoomUI& room, platform::ui::Button& upgradeTab) {
    TutorialDriver* guide = screen.Tutorial;
    if (!guide) return;
    // Needs the boxes and the power-up row already built. Boxes 0 and 1 are marked for later steps
    // as well, because they are reused for the upgrades once the tab has changed.
    guide->Highlight(*room.Boxes[1]->UpgradeObject, {3003, 3004, 3005}, false);
    guide->Highlight(room.Boxes[0]->GetGameObject(), {3006, 3012}, false);
    guide->Highlight(room.Boxes[1]->GetGameObject(), {3007, 3013}, false);
    guide->Highlight(room.Boxes[2]->GetGameObject(), {3008}, false);
    guide->Highlight(room.PlayerPowerUp->GetGameObject(), {3009}, false);
    guide->Highlight(upgradeTab.GetGameObject(), {3011}, true);
    guide->PointAt(upgradeTab.GetGameObject(), 3011, TutorialDriver::ArrowSide::Bottom);
    guide->SetRoom(Enum::Interface::Upgrade, {[&room](bool isSelect) { room.SetFirstSelect(isSelect); },
                                              [&room] { room.ChangeCategory(true); }, [&room] { room.Show(); }});
}

}  // namespace

MenuScreens::Opener BuildUpgradeRoom(platform::World& world, GameScreen& screen) {
    GameObject& panel = ScreenFrame::BuildPanel(world, screen, "Upgrade", Enum::Interface::Upgrade);
    auto& room = *panel.AddComponent<UpgradeRoomUI>();
    room.Screen = &screen;
    ScreenFrame::Title(panel, "Upgrade/Title");
    room.CoinSliding = &ScreenFrame::Coins(panel);
    room.CloseButton = &ScreenFrame::CloseButton(panel);
    room.CloseButton->OnClick().AddPersistentListener([&room] { room.Close(); });

    auto unlock = ScreenFrame::BuildTab(panel, "UnlockTab", "Upgrade/PowerUps", {0.5f, 1}, {-40, -136}, {250, 62});
    auto upgrade = ScreenFrame::BuildTab(panel, "UpgradeTab", "Upgrade/Upgrades", {0.5f, 1}, {230, -136}, {250, 62});
    unlock.Button->OnClick().AddPersistentListener([&room] { room.ChangeCategory(false); });
    upgrade.Button->OnClick().AddPersistentListener([&room] { room.ChangeCategory(true); });
    room.UnlockToggle = unlock.On;
    room.UpgradeToggle = upgrade.On;
    room.CategoryUnlockSelector = unlock.Button;
    room.CategoryUpgradeSelector = upgrade.Button;

    BuildPowerUps(panel, room);
    RectTransform& list = Box(panel, "Boxes", {0.5f, 1}, {0.5f, 1}, {95, -182}, {kBoxSize.x, kBoxes * kBoxStep});
    for (int i = 0; i < kBoxes; ++i) room.Boxes.push_back(&BuildBox(list.GetGameObject(), room, i));

    auto* focus = panel.AddComponent<FocusGroup>();
    focus->Buttons = {unlock.Button, upgrade.Button};
    // Taken from the finished lists, so a box or power-up added to them joins the focus order
    // without a change here.
    for (UpgradeRoomBox* box : room.Boxes) focus->Buttons.push_back(box->Selector);
    // The row is how a remote chooses the power-up carried into runs.
    for (const PlayerPowerUp::PowerUpButton& powerUp : room.PlayerPowerUp->PowerUps) {
        focus->Buttons.push_back(powerUp.Button);
    }
    focus->Buttons.push_back(room.CloseButton);
    room.Selectors = focus;
    MarkForGuide(screen, room, *upgrade.Button);
    // The boxes are filled when the room is shown: the profile is not loaded yet.
    unlock.On->SetActive(true);
    // The marks start out matching _isUpgrade, which is false. Show does not set them, so a
    // mismatch would last until ChangeCategory runs.
    upgrade.On->SetActive(false);
    return [&room] { room.Show(); };
}

}  // namespace Tamri

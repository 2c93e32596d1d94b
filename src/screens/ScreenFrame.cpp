/*
 * Assembles the widgets that a panel screen is made of out of UiKit boxes, pictures and labels.
 * BuildPanel comes first, because the other builders hang their parts under the object it returns.
 * They hand back references or pointers to what they made, and the caller adds listeners and
 * stores these in its own component. Nothing is kept here between calls.
 */
#include "screens/ScreenFrame.h"

#include "app/GameScreen.h"
#include "app/UiKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/SlidingNumber.h"

namespace Tamri::ScreenFrame {

using platform::GameObject;
using platform::ui::Button;
using platform::ui::RectTransform;
using platform::ui::TextAnchor;
using namespace UiKit;

GameObject& BuildPanel(platform::World& world, GameScreen& screen, const std::string& name, Enum::Interface type) {
    // For "Shop" this gives a root "ShopCanvas" with the panel "Shop" filling it. Only the panel
    // is listed and hidden; the canvas root stays active, so showing the screen means activating
    // the panel alone.
    GameObject* root = world.CreateObject(name + "Canvas");
    auto* canvas = root->AddComponent<platform::ui::Canvas>();
    canvas->SetSortingOrder(10);
    // The panels are laid out for 16:9 and wider; a narrower screen shrinks them rather than cutting them.
    canvas->SetMinimumWidth(1280);
    GameObject& panel = Fill(*root, name).GetGameObject();
    screen.Interfaces.push_back({type, &panel});
    panel.SetActive(false);
    return panel;
}

Button& Clicks(Button& button) {
    button.GetGameObject().AddComponent<ButtonBase>()->Bind(button);
    return button;
}

Button& CloseButton(GameObject& panel) {
    RectTransform& rect = Box(panel, "CloseButton", {0, 1}, {0.5f, 0.5f}, {66, -58}, {92, 92});
    auto& face = Picture(rect, "UI_Circle");
    face.SetColor({0.16f, 0.10f, 0.07f, 0.85f});
    // The dark circle is what receives the taps, over its full 92 by 92; the arrow on it is only a
    // picture.
    face.SetRaycastTarget(true);
    Picture(Centred(rect.GetGameObject(), "Icon", {-2, 0}, {52, 52}), "UI_ArrowLeft");
    return *rect.GetGameObject().AddComponent<Button>();
}

void Title(GameObject& panel, const std::string& key) {
    RectTransform& bar = Box(panel, "TitleBar", {0.5f, 1}, {0.5f, 1}, {0, -14}, {440, 84});
    Sliced(bar, "UI_PanelDark", 48);
    // Off the plate's rounded ends, as every caption on a face.
    RectTransform& room = Fill(bar.GetGameObject(), "Title");
    // The negative size insets the stretched room: 440 by 84 becomes 392 by 76, and best fit
    // shrinks a long translation from 44 down to 20 at the least.
    room.SetSizeDelta({-48, -8});
    auto& title = Label(room, "", 44, TextAnchor::MiddleCenter, kGold);
    title.SetBestFit(true);
    title.SetBestFitRange(20, 44);
    Localize(title, key);
}

SlidingNumber& Coins(GameObject& panel) {
    RectTransform& pill = Box(panel, "Coins", {1, 1}, {1, 1}, {-20, -18}, {230, 76});
    Sliced(pill, "UI_PanelDark", 48);
    Picture(Box(pill.GetGameObject(), "Icon", {0, 0.5f}, {0.5f, 0.5f}, {40, 0}, {56, 56}), "Icon_TamriCoin");
    auto& number = Label(Box(pill.GetGameObject(), "Number", {0, 0.5f}, {0, 0.5f}, {78, 0}, {140, 50}), "0", 36,
                         TextAnchor::MiddleLeft, kWhite);
    // The counter writes into the label through Text. The balance reads "0" until the owner calls
    // SetNumber, as ShopUI::Synchronize does.
    auto* sliding = pill.GetGameObject().AddComponent<SlidingNumber>();
    sliding->Text = &number;
    return *sliding;
}

Tab BuildTab(GameObject& parent, const std::string& name, const std::string& captionKey, glm::vec2 anchor,
             glm::vec2 position, glm::vec2 size) {
    RectTransform& placed = Box(parent, name, anchor, {0.5f, 0.5f}, position, size);
    GameObject& tab = placed.GetGameObject();
    Sliced(placed, "UI_ButtonGrey", 40).SetRaycastTarget(true);
    // The lit face is made before the label, so the caption is drawn over it. It is not hidden
    // here: the owner has to set it for its tabs, as ShopUI::ShowTabs does.
    RectTransform& on = Fill(tab, "On");
    Sliced(on, "UI_Button", 40);
    RectTransform& room = Fill(tab, "Label");
    room.SetSizeDelta({-32, -6});
    auto& caption = Label(room, "", 26, TextAnchor::MiddleCenter, kWhite);
    caption.SetBestFit(true);
    caption.SetBestFitRange(14, 26);
    Localize(caption, captionKey);
    return {&Clicks(*tab.AddComponent<Button>()), &on.GetGameObject()};
}

}  // namespace Tamri::ScreenFrame

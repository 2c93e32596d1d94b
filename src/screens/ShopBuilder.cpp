/*
 * Assembles the shop's widget tree and wires it to the ShopUI component on the panel. BuildShop
 * makes the panel, the drag area, the frame parts, five item slots and the category tabs, storing
 * pointers to them in ShopUI and in each ShopItem. From then on control runs through the button
 * listeners: tabs call ShopUI to change the category, slots call their own ShopItem. The focus
 * group, the guide marks and Initialize come last because they use the parts built before them.
 */
#include "screens/ShopBuilder.h"

#include "app/GameScreen.h"
#include "app/TutorialDriver.h"
#include "app/UiKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ScreenFrame.h"
#include "screens/ShopItem.h"
#include "screens/ShopRotateTrigger.h"
#include "screens/ShopUI.h"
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

// As many slots as the longest category has items.
constexpr int kSlots = 5;
// A slot of 92 on a step of 98 leaves 6 between neighbours. The fifth slot starts at -4 * 98 =
// -392 and ends at -484, inside the list's height of 500.
constexpr glm::vec2 kSlotSize{456, 92};
constexpr float kSlotStep = 98;
constexpr glm::vec2 kTabSize{200, 62};
constexpr float kTabStep = 70;

// The tabs down the right edge, in this order; one tab for both stands.
const std::vector<std::pair<std::string, std::vector<ItemType>>>& CategoryTabs() {
    // Each name serves twice, for the tab's object ("HatTab") and for its caption key
    // ("Shop/Category/Hat"), so renaming one changes the text looked up. An entry with more than
    // one type is wired to ChangeCategoryFoodStand.
    static const std::vector<std::pair<std::string, std::vector<ItemType>>> tabs{
        {"Hat", {ItemType::Hat}},
        {"Dress", {ItemType::Dress}},
        {"Shoes", {ItemType::Shoes}},
        {"FoodStand", {ItemType::StandNational, ItemType::StandInternational}},
        {"Table", {ItemType::Table}},
        {"Floor", {ItemType::Floor}},
        {"Wall", {ItemType::Wall}},
    };
    return tabs;
}

Button& SlotButton(GameObject& parent, const std::string& name, const char* face, const std::string& caption,
                   glm::vec2 position, glm::vec2 size) {
    // The caption is left empty and then localized through the child named "Label". That child and
    // its Text must exist, since the result of Find is used unchecked.
    Button& button = CaptionButton(parent, name, face, "", position, size);
    Localize(*button.GetGameObject().Find("Label")->GetComponent<Text>(), caption);
    return button;
}

// Builds one empty slot; no shop row is known yet, and ShopItem::Set fills it when a category is
// opened. The slot carries two buttons: Selector on the slot itself, which the focus group uses
// and which runs Confirm, and ClickButton on the card, which takes the taps and runs Click. So the
// remote's press may start a purchase, while a tap on the card only equips or previews.
ShopItem& BuildSlot(GameObject& list, ShopUI& shop, int index) {
    RectTransform& rect =
        Box(list, "ShopItem" + std::to_string(index), {0.5f, 1}, {0.5f, 1}, {0, -index * kSlotStep}, kSlotSize);
    GameObject& slot = rect.GetGameObject();
    auto& item = *slot.AddComponent<ShopItem>();
    item.Shop = &shop;
    item.Selector = &ScreenFrame::Clicks(*slot.AddComponent<Button>());
    // The lambda refers to the component, not to a local of this function, so it stays valid for
    // as long as the slot's ShopItem lives.
    item.Selector->OnClick().AddPersistentListener([&item] { item.Confirm(); });

    RectTransform& card = Fill(slot, "ClickButton");
    Sliced(card, "UI_Panel", 48).SetRaycastTarget(true);
    item.ClickButton = &ScreenFrame::Clicks(*card.GetGameObject().AddComponent<Button>());
    item.ClickButton->OnClick().AddPersistentListener([&item] { item.Click(); });

    RectTransform& picture = Box(slot, "Image", {0, 0.5f}, {0.5f, 0.5f}, {52, 0}, {76, 76});
    item.Image = &Picture(picture, "UI_White");
    item.Image->SetPreserveAspect(true);
    // What a locked item shows: a shade over its picture and its price.
    RectTransform& locked = Fill(slot, "Locked");
    Picture(Box(locked.GetGameObject(), "Shade", {0, 0.5f}, {0.5f, 0.5f}, {52, 0}, {80, 80}), "UI_Circle")
        .SetColor({0.10f, 0.06f, 0.04f, 0.45f});
    item.LockedObject = &locked.GetGameObject();

    Text& name = Label(Box(slot, "Name", {0, 1}, {0, 1}, {100, -8}, {200, 40}), "", 24, TextAnchor::MiddleLeft, kInk);
    name.SetBestFit(true);
    name.SetBestFitRange(14, 24);
    item.NameText = name.GetGameObject().AddComponent<LocalizedText>();

    // The worn mark, the owned text and the price share the place at {100, 8}. ShopItem::Set
    // decides which is shown: worn excludes owned, and the price hides with the Locked group it
    // belongs to.
    RectTransform& equipped = Box(slot, "Equipped", {0, 0}, {0, 0}, {100, 8}, {200, 36});
    Picture(Box(equipped.GetGameObject(), "Check", {0, 0.5f}, {0, 0.5f}, {0, 0}, {32, 32}), "UI_Check");
    Localize(Label(Box(equipped.GetGameObject(), "Text", {0, 0.5f}, {0, 0.5f}, {38, 0}, {160, 32}), "", 22,
                   TextAnchor::MiddleLeft, {0.20f, 0.55f, 0.20f, 1.0f}),
             "Shop/Equipped");
    item.EquippedButton = &equipped.GetGameObject();
    Text& owned = Label(Box(slot, "Owned", {0, 0}, {0, 0}, {100, 8}, {200, 36}), "", 22, TextAnchor::MiddleLeft,
                        {0.45f, 0.35f, 0.25f, 1.0f});
    Localize(owned, "Shop/Owned");
    item.OwnedObject = &owned.GetGameObject();

    RectTransform& price = Box(locked.GetGameObject(), "Price", {0, 0}, {0, 0}, {100, 8}, {200, 36});
    Picture(Box(price.GetGameObject(), "Coin", {0, 0.5f}, {0, 0.5f}, {0, 0}, {30, 30}), "Icon_TamriCoin");
    item.PriceText =
        &Label(Box(price.GetGameObject(), "Text", {0, 0.5f}, {0, 0.5f}, {38, 0}, {160, 32}), "", 24, TextAnchor::MiddleLeft, kInk);

    Button& buy = SlotButton(slot, "BuyButton", "UI_ButtonGreen", "Shop/Buy", {0, 0}, {130, 60});
    RectTransform& buyRect = platform::ui::RectTransformOf(buy.GetGameObject());
    // The button is hung from the middle of the slot's right edge, so the position below is
    // counted from there: 80 to the left.
    buyRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    buyRect.SetAnchoredPosition({-80, 0});
    buy.OnClick().AddPersistentListener([&item] { item.Buy(); });
    item.BuyButton = &buy;
    // Over the green face while the coins are short; it takes no taps, the button is off.
    RectTransform& overlay = Fill(buy.GetGameObject(), "Overlay");
    Sliced(overlay, "UI_ButtonGrey", 40);
    // As first sibling the grey face is drawn before the button's label, so the "Shop/Buy" caption
    // stays readable on top of it.
    overlay.GetGameObject().SetAsFirstSibling();
    item.OverlayBuyButton = &overlay.GetGameObject();
    return item;
}

// Two tabs of 224 centred at -116 and 116 span -228 to -4 and 4 to 228, which fills the row of 456
// with a gap of 8. Their index matters: ShopUI::ShowTabs takes entry 0 as the national stand and
// the other as the international one.
void BuildStandTabs(GameObject& items, ShopUI& shop) {
    RectTransform& row = Box(items, "FoodStands", {0.5f, 1}, {0.5f, 1}, {0, -14}, {456, 60});
    shop.FoodStandRow = &row.GetGameObject();
    const char* names[2] = {"StandNational", "StandInternational"};
    for (int i = 0; i < 2; ++i) {
        auto tab = ScreenFrame::BuildTab(row.GetGameObject(), std::string(names[i]) + "Tab",
                                         std::string("Shop/Category/") + names[i], {0.5f, 0.5f},
                                         {i == 0 ? -116 : 116, 0}, {224, 56});
        const ItemType type = i == 0 ? ItemType::StandNational : ItemType::StandInternational;
        tab.Button->OnClick().AddPersistentListener([&shop, type] { shop.ChangeCategory(type); });
        shop.FoodStandCategories[static_cast<size_t>(i)] = {tab.Button, tab.On};
    }
}

// Covers the left 45 percent of the panel and its lower 85 percent, clear of the back button and
// the title. ShopUI::ChangeCategory switches the area on and off by the camera position.
void BuildRotateTrigger(GameObject& panel, ShopUI& shop) {
    RectTransform& area = Fill(panel, "RotateTrigger");
    area.SetAnchors({0, 0}, {0.45f, 0.85f});
    auto& surface = Picture(area, "UI_White");
    // The picture is fully transparent and is there only to give the drag something to hit.
    surface.SetColor(glm::vec4(0.0f));
    surface.SetRaycastTarget(true);
    area.GetGameObject().AddComponent<ShopRotateTrigger>()->Shop = &shop;
    shop.RotateTrigger = &area.GetGameObject();
}

// The guide's shop section shows the tabs, then the slots.
void MarkForGuide(GameScreen& screen, ShopUI& shop, GameObject& categories) {
    // Without a guide on the screen nothing is marked. With one, the slots must already exist,
    // because the first of them is highlighted.
    TutorialDriver* guide = screen.Tutorial;
    if (!guide) return;
    guide->Highlight(categories, {4002}, false);
    // One slot, not the whole list, which would lie over the guide's box.
    GameObject& slot = shop.Items.front()->GetGameObject();
    guide->Highlight(slot, {4003}, false);
    guide->PointAt(slot, 4003, TutorialDriver::ArrowSide::Top);
    guide->PointAt(categories, 4002, TutorialDriver::ArrowSide::Top);
    guide->SetRoom(Enum::Interface::Shop, {[&shop](bool isSelect) { shop.SetFirstSelect(isSelect); }, nullptr,
                                           [&shop] { shop.Show(); }});
}

}  // namespace

// Player and Tutorial are read from the screen during this call, so both have to be set on it
// beforehand to have an effect. The listeners and the returned opener hold references to the
// ShopUI, so the panel must outlive them.
MenuScreens::Opener BuildShop(platform::World& world, GameScreen& screen) {
    GameObject& panel = ScreenFrame::BuildPanel(world, screen, "Shop", Enum::Interface::Shop);
    auto& shop = *panel.AddComponent<ShopUI>();
    shop.Screen = &screen;
    shop.Player = screen.Player;
    // Built first, so the parts added to the panel later lie over the drag area.
    BuildRotateTrigger(panel, shop);

    ScreenFrame::Title(panel, "Shop/Title");
    shop.CoinSliding = &ScreenFrame::Coins(panel);
    shop.CloseButton = &ScreenFrame::CloseButton(panel);
    shop.CloseButton->OnClick().AddPersistentListener([&shop] { shop.Close(); });

    RectTransform& items = Box(panel, "Items", {1, 1}, {1, 1}, {-236, -110}, {480, 600});
    Sliced(items, "UI_PanelDark", 48).SetRaycastTarget(true);
    BuildStandTabs(items.GetGameObject(), shop);
    // The caption sits at the same height as the row of stand tabs; ShowTabs shows one and hides
    // the other.
    Text& caption = Label(Box(items.GetGameObject(), "Caption", {0.5f, 1}, {0.5f, 1}, {0, -14}, {440, 60}), "", 34,
                          TextAnchor::MiddleCenter, kGold);
    shop.CategoryCaption = caption.GetGameObject().AddComponent<LocalizedText>();
    RectTransform& list = Box(items.GetGameObject(), "List", {0.5f, 1}, {0.5f, 1}, {0, -84}, {456, 500});
    for (int i = 0; i < kSlots; ++i) shop.Items.push_back(&BuildSlot(list.GetGameObject(), shop, i));

    // Seven steps of 70 make a column of 490, so the 7 goes with the number of entries in
    // CategoryTabs. The first tab is centred at -31 and the last at -31 - 6 * 70 = -451.
    RectTransform& tabs = Box(panel, "Categories", {1, 1}, {1, 1}, {-20, -110}, {kTabSize.x, 7 * kTabStep});
    const auto& categories = CategoryTabs();
    for (size_t i = 0; i < categories.size(); ++i) {
        const auto& [name, types] = categories[i];
        auto tab = ScreenFrame::BuildTab(tabs.GetGameObject(), name + "Tab", "Shop/Category/" + name, {0.5f, 1},
                                         {0, -kTabSize.y / 2 - static_cast<float>(i) * kTabStep}, kTabSize);
        // The shared stand tab reopens the kind of stand viewed last, which is known only at the
        // click; the other tabs carry their one type with them, copied into the lambda.
        if (types.size() > 1)
            tab.Button->OnClick().AddPersistentListener([&shop] { shop.ChangeCategoryFoodStand(); });
        else
            tab.Button->OnClick().AddPersistentListener([&shop, type = types[0]] { shop.ChangeCategory(type); });
        shop.Categories.push_back({types, tab.Button, tab.On});
    }

    // The buttons go in as category tabs, stand tabs, slots, then the back button. A slot enters
    // with its Selector alone, so its card and buy buttons are not stops for the remote.
    auto* focus = panel.AddComponent<FocusGroup>();
    for (const auto& category : shop.Categories) focus->Buttons.push_back(category.Button);
    for (const auto& stand : shop.FoodStandCategories) focus->Buttons.push_back(stand.Button);
    for (ShopItem* item : shop.Items) focus->Buttons.push_back(item->Selector);
    focus->Buttons.push_back(shop.CloseButton);
    shop.Selectors = focus;
    MarkForGuide(screen, shop, tabs.GetGameObject());
    shop.Initialize();
    return [&shop] { shop.Show(); };
}

}  // namespace Tamri

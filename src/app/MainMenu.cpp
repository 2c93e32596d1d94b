#include "app/MainMenu.h"

#include "app/GameScreen.h"
#include "app/NotificationUI.h"
#include "app/UiKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/BridgeSelector.h"
#include "ui/ButtonBase.h"
#include "ui/DefaultSelector.h"
#include "ui/FocusFrame.h"
#include "ui/MenuSelector.h"
#include "ui/SlidingNumber.h"

#include <functional>
#include <string>

namespace Tamri {
namespace {

using platform::GameObject;
using platform::ui::Button;
using platform::ui::RectTransform;
using platform::ui::TextAnchor;
using namespace UiKit;

// A figure at the top left: its icon on a dark pill and a counting number.
SlidingNumber& Figure(GameObject& menu, const std::string& name, const char* icon, const std::string& caption,
                      float x) {
    RectTransform& pill = Box(menu, name, {0, 1}, {0, 1}, {x, -18}, {210, 76});
    Sliced(pill, "UI_PanelDark", 48);
    Picture(Box(pill.GetGameObject(), "Icon", {0, 0.5f}, {0.5f, 0.5f}, {38, 0}, {58, 58}), icon);
    Localize(Label(Box(pill.GetGameObject(), "Caption", {0, 1}, {0, 1}, {74, -6}, {150, 24}), caption, 17,
                   TextAnchor::MiddleLeft, kCream),
             caption);
    auto& number = Label(Box(pill.GetGameObject(), "Number", {0, 0}, {0, 0}, {74, 6}, {146, 44}), "0", 34,
                         TextAnchor::MiddleLeft, kWhite);
    auto* sliding = pill.GetGameObject().AddComponent<SlidingNumber>();
    sliding->Text = &number;
    return *sliding;
}

// A round icon button with its caption under it; without an action it is
// shown greyed: its screen is on its way.
Button& IconButton(GameObject& parent, const std::string& name, const char* icon, const std::string& caption,
                   glm::vec2 anchor, glm::vec2 position, std::function<void()> action) {
    RectTransform& rect = Box(parent, name, anchor, {0.5f, 0.5f}, position, {104, 104});
    auto& face = Picture(rect, "UI_Circle");
    face.SetColor({0.16f, 0.10f, 0.07f, 0.85f});
    face.SetRaycastTarget(true);
    Picture(Centred(rect.GetGameObject(), "Icon", {0, 4}, {70, 70}), icon);
    platform::ui::Text& label = ShadowedLabel(rect.GetGameObject(), "Label", caption, 19, {0, -66}, {140, 28});
    label.SetBestFit(true);
    label.SetBestFitRange(10, 19);
    Localize(label, caption);
    // The shadow follows the label's size.
    auto& shadow = *rect.GetGameObject().Find("LabelShadow")->GetComponent<platform::ui::Text>();
    shadow.SetBestFit(true);
    shadow.SetBestFitRange(10, 19);
    auto& button = *rect.GetGameObject().AddComponent<Button>();
    rect.GetGameObject().AddComponent<ButtonBase>()->Bind(button);
    if (action)
        button.OnClick().AddPersistentListener(std::move(action));
    else
        button.SetInteractable(false);
    return button;
}

// A sunburst badge with an exclamation mark at the button's top left (the top
// right holds the button's own sign): something can be done behind it.
// NotificationUI shows and hides it.
GameObject& Marker(Button& button) {
    RectTransform& badge = Box(button.GetGameObject(), "Marker", {0, 1}, {0.5f, 0.5f}, {26, -26}, {44, 44});
    Picture(badge, "UI_ComboBadge");
    ShadowedLabel(badge.GetGameObject(), "Mark", "!", 30, {0, 1}, {40, 40});
    return badge.GetGameObject();
}

// The opener a screen registered for the button, or none.
std::function<void()> OpenerOf(const GameScreen& screen, const std::string& button) {
    auto found = screen.ScreenOpeners.find(button);
    return found == screen.ScreenOpeners.end() ? std::function<void()>{} : found->second;
}

Button& Play(GameObject& menu, GameScreen& screen) {
    Button& play = CaptionButton(menu, "PlayButton", "UI_ButtonGreen", "MainMenu/Play", {0, 0}, {300, 110});
    RectTransform& rect = platform::ui::RectTransformOf(play.GetGameObject());
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetAnchoredPosition({0, 96});
    auto* label = play.GetGameObject().Find("Label")->GetComponent<platform::ui::Text>();
    label->SetBestFitRange(24, 52);
    label->SetFontSize(52);
    Localize(*label, "MainMenu/Play");
    play.OnClick().AddPersistentListener([&screen] { screen.GoToRestaurant(); });
    return play;
}

using Direction = Enum::SelectDirection;

constexpr float kRoundFocusScale = 1.1f;

void LinkBothWays(MenuSelector& from, Direction direction, MenuSelector& to) {
    from.SetLink(direction, &to);
    const Direction back = direction == Direction::Left    ? Direction::Right
                           : direction == Direction::Right ? Direction::Left
                           : direction == Direction::Up    ? Direction::Down
                                                           : Direction::Up;
    to.SetLink(back, &from);
}

struct MenuButtons {
    Button& achievements;
    Button& leaderboard;
    Button& options;
    Button& shop;
    Button& play;
    Button& reward;
    Button& upgrade;
};

// The remote's way round the menu as the buttons stand: the top row and the
// bottom row each left to right, up from the bottom row to the button above
// it, down again; the reward button joins the bottom row while it is shown.
DefaultSelector& LinkFocus(GameObject& menu, const MenuButtons& b) {
    MenuSelector& achievements = FocusFrame(b.achievements, FrameShape::Round);
    MenuSelector& leaderboard = FocusFrame(b.leaderboard, FrameShape::Round);
    MenuSelector& options = FocusFrame(b.options, FrameShape::Round);
    MenuSelector& shop = FocusFrame(b.shop, FrameShape::Round);
    MenuSelector& play = FocusFrame(b.play);
    MenuSelector& reward = FocusFrame(b.reward, FrameShape::Round);
    MenuSelector& upgrade = FocusFrame(b.upgrade, FrameShape::Round);
    // The round buttons stand close together: grown less, their captions never touch.
    for (MenuSelector* round : {&achievements, &leaderboard, &options, &shop, &reward, &upgrade}) {
        round->ScalingFactor = kRoundFocusScale;
    }
    LinkBothWays(achievements, Direction::Right, leaderboard);
    LinkBothWays(leaderboard, Direction::Right, options);
    LinkBothWays(shop, Direction::Right, play);
    LinkBothWays(play, Direction::Right, upgrade);
    reward.SetLink(Direction::Left, &play);
    reward.SetLink(Direction::Right, &upgrade);
    reward.SetLink(Direction::Up, &achievements);
    auto& bridge = *b.reward.GetGameObject().AddComponent<BridgeSelector>();
    bridge.Selector = &reward;
    bridge.BridgedSelectors = {{&play, &upgrade, Direction::Right}, {&upgrade, &play, Direction::Left}};
    shop.SetLink(Direction::Up, &achievements);
    play.SetLink(Direction::Up, &achievements);
    upgrade.SetLink(Direction::Up, &leaderboard);
    achievements.SetLink(Direction::Down, &play);
    leaderboard.SetLink(Direction::Down, &upgrade);
    options.SetLink(Direction::Down, &upgrade);

    // The focus is given when the loading screen has gone, not while it covers the menu.
    auto& focus = *menu.AddComponent<DefaultSelector>();
    focus.FocusOnEnable = false;
    focus.SetDefault(&play, {&achievements, &leaderboard, &options, &shop, &reward, &upgrade});
    return focus;
}

}  // namespace

GameObject* BuildMainMenu(platform::World& world, GameScreen& screen) {
    GameObject* root = world.CreateObject("MainMenuCanvas");
    auto* canvas = root->AddComponent<platform::ui::Canvas>();
    canvas->SetSortingOrder(10);
    // Laid out for 16:9 and wider: a narrower screen shrinks the menu rather than crowding the logo.
    canvas->SetMinimumWidth(1280);
    GameObject& menu = Fill(*root, kMainMenu).GetGameObject();

    screen.MainMenuCoin = &Figure(menu, "Coins", "Icon_TamriCoin", "MainMenu/Coins", 20);
    screen.MainMenuScore = &Figure(menu, "BestScore", "UI_Star", "MainMenu/BestScore", 240);
    Picture(Box(menu, "Logo", {0.5f, 1}, {0.5f, 1}, {0, -10}, {300, 150}), "UI_Logo").SetPreserveAspect(true);

    Button& achievements = IconButton(menu, "AchievementButton", "Achievement_Customers", "MainMenu/Achievement",
                                      {1, 1}, {-384, -70}, OpenerOf(screen, "AchievementButton"));
    Button& leaderboard = IconButton(menu, "LeaderboardButton", "Achievement_SpecialScore", "MainMenu/Leaderboard",
                                     {1, 1}, {-227, -70}, [&screen] { screen.ShowGoogleLeaderboard(); });
    Button& options = IconButton(menu, "OptionsButton", "UI_Options", "MainMenu/Options", {1, 1}, {-70, -70},
                                 OpenerOf(screen, "OptionsButton"));
    Button& shop = IconButton(menu, "ShopButton", "Upgrade_Food", "MainMenu/Shop", {0.5f, 0}, {-290, 110},
                              OpenerOf(screen, "ShopButton"));
    Button& play = Play(menu, screen);
    Button& reward = IconButton(menu, "RewardButton", "UI_RewardBox", "MainMenu/RewardBox", {0.5f, 0}, {290, 110},
                                OpenerOf(screen, "RewardButton"));
    reward.GetGameObject().SetActive(false);
    Button& upgrade = IconButton(menu, "UpgradeButton", "Upgrade_Life", "MainMenu/UpgradeRoom", {0.5f, 0}, {440, 110},
                                 OpenerOf(screen, "UpgradeButton"));

    auto* markers = menu.AddComponent<NotificationUI>();
    markers->DailyAchievement = &Marker(achievements);
    markers->Shop = &Marker(shop);
    markers->UpgradeRoom = &Marker(upgrade);
    // The reward button is shown only while a box waits: its marker always is.
    Marker(reward);
    screen.Notification = markers;

    screen.DefaultSelector = &LinkFocus(menu, {achievements, leaderboard, options, shop, play, reward, upgrade});
    screen.PlaySelector = play.GetGameObject().GetComponent<MenuSelector>();
    screen.Interfaces.push_back({Enum::Interface::MainMenu, &menu});
    menu.SetActive(false);
    return root;
}

}  // namespace Tamri

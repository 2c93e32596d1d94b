/*
 * Builds the run's HUD in code and hands its live parts to the GameScreen, which afterwards drives
 * them through the stored pointers. One builder per area creates the rectangles, adds the
 * components and stores what the screen must reach. BuildRunHud calls them in drawing order on a
 * single canvas, then replays the screen's current lives, score and power-up level into the fresh
 * widgets. The combo and power-up parts also connect to the screen's restaurant, so that pointer
 * should be set before the HUD is built.
 */
#include "app/RunHud.h"

#include "app/GameScreen.h"
#include "app/UiKit.h"
#include "app/WorldMarkers.h"
#include "data/DataStatic.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "run/PlayerCombo.h"
#include "run/PlayerSinglePowerUp.h"
#include "run/PowerUpBar.h"
#include "run/Restaurant.h"
#include "ui/ButtonBase.h"
#include "ui/DynamicContainer.h"
#include "ui/SlidingNumber.h"
#include "ui/TransitionAnimation.h"

#include <string>

namespace Tamri {
namespace {

using platform::GameObject;
using platform::ui::Image;
using platform::ui::ImageType;
using platform::ui::RectTransform;
using platform::ui::Sprite;
using platform::ui::Text;
using platform::ui::TextAnchor;

constexpr glm::vec4 kPowerTeal{0.30f, 0.85f, 0.84f, 1.0f};

constexpr float kLifeWidth = 52.0f;
// The canvas width of a 4:3 screen at the reference height.
constexpr float kNarrowestHudWidth = 960.0f;

using UiKit::Box;
using UiKit::Centred;
using UiKit::kCream;
using UiKit::kSky;
using UiKit::kWhite;
using UiKit::Label;
using UiKit::Localize;
using UiKit::Picture;
using UiKit::ShadowedLabel;
using UiKit::Sliced;

Image& Panel(RectTransform& rect) { return Sliced(rect, "UI_PanelDark", 48); }

// The score panel hangs from the top left corner, 16 units down and 70 high, so it ends at 86; the
// level panel starts at 92, leaving a gap of 6. Moving or resizing the first means shifting the
// second by hand.
void BuildScore(GameObject& hud, GameScreen& screen) {
    RectTransform& panel = Box(hud, "ScorePanel", {0, 1}, {0, 1}, {20, -16}, {260, 70});
    Panel(panel);
    Localize(Label(Box(panel.GetGameObject(), "Caption", {0, 0.5f}, {0, 0.5f}, {20, 0}, {90, 40}), "SCORE", 20,
                   TextAnchor::MiddleLeft, kCream),
             "Hud/Score");
    Text& number = Label(Box(panel.GetGameObject(), "Number", {1, 0.5f}, {1, 0.5f}, {-20, 2}, {160, 56}), "0", 40,
                         TextAnchor::MiddleRight, kWhite);
    auto* sliding = panel.GetGameObject().AddComponent<SlidingNumber>();
    // The component writes its digits into this label, so the screen changes the score through
    // ScoreSliding and never needs the label itself.
    sliding->Text = &number;
    screen.ScoreSliding = sliding;

    RectTransform& level = Box(hud, "LevelPanel", {0, 1}, {0, 1}, {20, -92}, {160, 42});
    Panel(level);
    // The label starts with the text the screen holds at this moment; the stored pointer is what
    // lets the screen change it later.
    screen.RestaurantLevelLabel = &Label(Centred(level.GetGameObject(), "Level", {0, 1}, {150, 36}),
                                         screen.RestaurantLevelText, 24, TextAnchor::MiddleCenter, kSky);
}

void BuildLives(GameObject& hud, GameScreen& screen) {
    RectTransform& row = Box(hud, "Lives", {0.5f, 1}, {0.5f, 1}, {0, -18}, {kLifeWidth * 3, 58});
    // The back reaches a little past the hearts, whatever their number.
    RectTransform& back = Centred(row.GetGameObject(), "Back", {0, 0}, {0, 0});
    // With the anchors on the row's corners, the size delta is added to the row's own size: 24
    // wider, which is 12 past each end, and no taller. A change in the row's width therefore
    // carries the back along without further code.
    back.SetAnchors({0, 0}, {1, 1});
    back.SetSizeDelta({24, 0});
    Panel(back);
    auto* container = row.GetGameObject().AddComponent<DynamicContainer>();
    container->Container = &row;
    // Every slot is made up front, up to kHudLifeSlots. Slot centres lie at 52 * (i + 0.5), so the
    // first three sit at 26, 78 and 130 and exactly fill the row's starting width of 156. Items
    // and LifeToggle are filled in the same pass, so one index means the same life in both.
    for (int i = 0; i < kHudLifeSlots; ++i) {
        RectTransform& slot = Box(row.GetGameObject(), "Life" + std::to_string(i), {0, 0.5f}, {0.5f, 0.5f},
                                  {kLifeWidth * (static_cast<float>(i) + 0.5f), 0}, {kLifeWidth, 58});
        Picture(Centred(slot.GetGameObject(), "Empty", {0, 0}, {44, 44}), "UI_HeartEmpty");
        Image& heart = Picture(Centred(slot.GetGameObject(), "Heart", {0, 0}, {44, 44}), "UI_Heart");
        auto* toggle = slot.GetGameObject().AddComponent<platform::ui::Toggle>();
        // A display, not a control: the player cannot flip a life.
        toggle->SetTransition(platform::ui::Transition::None);
        toggle->SetInteractable(false);
        // The full heart is the toggle's graphic and lies over the empty one, so switching the
        // toggle off uncovers the empty heart instead of leaving a hole.
        toggle->SetGraphic(&heart);
        container->Items.push_back(&slot);
        screen.LifeToggle.push_back(toggle);
    }
    screen.LifeContainer = container;
}

void BuildCombo(GameObject& hud, GameScreen& screen) {
    RectTransform& root = Box(hud, "Combo", {0, 1}, {0.5f, 0.5f}, {90, -205}, {130, 130});
    RectTransform& badge = Centred(root.GetGameObject(), "Badge", {0, 0}, {130, 130});
    // The badge floats over the room, so its group lets pointer input through to whatever lies
    // beneath.
    badge.GetGameObject().AddComponent<platform::ui::CanvasGroup>()->SetBlocksRaycasts(false);
    auto* combo = root.GetGameObject().AddComponent<PlayerCombo>();
    // One badge for each chain length from MINIMUM_COMBO to ComboMax, both included: a minimum of
    // 2 and a maximum of 5 would give four badges, x2 to x5. The run tables must be loaded by now,
    // since ComboMax comes from them.
    const int badges = DataStatic::Instance()->RestaurantBaseData.ComboMax - PlayerCombo::MINIMUM_COMBO + 1;
    for (int i = 0; i < badges; ++i) {
        // Named, not a temporary: GCC 12 misreads prepending to a temporary
        // string as an overlapping copy (-Wrestrict) at -O3.
        const std::string value = std::to_string(i + PlayerCombo::MINIMUM_COMBO);
        // Longer chains earn a bigger badge.
        const float size = 96.0f + 5.0f * static_cast<float>(i);
        RectTransform& image = Centred(badge.GetGameObject(), "Combo" + value, {0, 0}, {size, size});
        Picture(image, "UI_ComboBadge");
        ShadowedLabel(image.GetGameObject(), "Count", "x" + value, 34 + 1.5f * static_cast<float>(i),
                      {0, 2}, {size, size * 0.6f});
        // All badges share one centre, so they start hidden. Their order in ComboImages matters:
        // the badge for chain n is at index n - MINIMUM_COMBO.
        image.GetGameObject().SetActive(false);
        combo->ComboImages.push_back(&image.GetGameObject());
    }
    combo->Animator = root.GetGameObject().AddComponent<platform::anim::Animator>();
    combo->Animator->SetController(
        platform::anim::AnimatorController::Load(platform::AssetSource::Default(), "anim/PlayerCombo"));
    // Takes the place of whatever counter the screen held before, so anything that copied the
    // earlier pointer must be given this one, as the restaurant is below.
    screen.PlayerCombo = combo;
    // The run counts the chain on the counter the player sees.
    if (screen.Restaurant) screen.Restaurant->Combo = combo;
}

void BuildPowerUpBar(GameObject& hud, GameScreen& screen) {
    RectTransform& bar = Box(hud, "PowerUpBar", {0.5f, 0}, {0.5f, 0}, {0, 18}, {420, 40});
    Sliced(bar, "UI_BarBack", 16);
    RectTransform& fillRect = Centred(bar.GetGameObject(), "Fill", {0, 0}, {0, 0});
    fillRect.SetAnchors({0, 0}, {1, 1});
    // Stretched to the bar and then shrunk by 10 in each direction, the fill keeps a rim of 5 on
    // every side: 410 by 30 inside the 420 by 40 back.
    fillRect.SetSizeDelta({-10, -10});
    Image& fill = Picture(fillRect, "UI_BarFill");
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(platform::ui::FillMethod::Horizontal);
    fill.SetFillOrigin(platform::ui::FillOrigin::Left);
    fill.SetColor(kPowerTeal);
    // Starts empty; BuildRunHud sets the real level once all the parts exist.
    fill.SetFillAmount(0);
    Localize(ShadowedLabel(bar.GetGameObject(), "Caption", "POWER-UP", 18, {0, 1}, {300, 30}), "Hud/PowerUp");
    auto* powerUpBar = bar.GetGameObject().AddComponent<PowerUpBar>();
    powerUpBar->BarImage = &fill;
    screen.PowerUpBar = powerUpBar;
}

// Shown while the bar is full; it slides up from below the screen's edge.
void BuildPowerUpPanel(GameObject& hud, GameScreen& screen) {
    constexpr float kRise = 190.0f;
    // The resting place is 24 above the bottom edge, and the panel starts kRise below it, at -166.
    // Being 150 high, its top is then at -16, just out of sight. A taller panel needs a larger
    // kRise, which the slide's Distance follows.
    RectTransform& panel = Box(hud, "PowerUpPanel", {1, 0}, {1, 0}, {-28, 24 - kRise}, {150, 150});
    auto* slide = panel.GetGameObject().AddComponent<TransitionAnimation>();
    slide->Type = TransitionAnimation::Direction::Up;
    slide->Distance = kRise;
    slide->Duration = 0.25f;
    Image& glow = Picture(Centred(panel.GetGameObject(), "Glow", {0, 0}, {170, 170}), "UI_Circle");
    glow.SetColor({1.0f, 0.86f, 0.3f, 0.7f});
    RectTransform& face = Centred(panel.GetGameObject(), "Button", {0, 0}, {132, 132});
    Image& look = *face.GetGameObject().AddComponent<Image>();
    look.SetSprite("UI_PowerUpButton");
    auto* button = face.GetGameObject().AddComponent<platform::ui::Button>();
    Image& icon = Picture(Centred(face.GetGameObject(), "Icon", {0, 2}, {86, 86}), "Upgrade_Freeze");
    auto* powerUp = panel.GetGameObject().AddComponent<PlayerSinglePowerUp>();
    powerUp->Image = &icon;
    powerUp->Button = button;
    // Copied once, so the panel keeps the restaurant the screen had when the HUD was built; a
    // restaurant assigned to the screen later does not reach it.
    powerUp->Restaurant = screen.Restaurant;
    // The raw pointer is sound because the button sits on a child of the panel that owns the
    // power-up component, so the two are destroyed together.
    button->OnClick().AddPersistentListener([powerUp] { powerUp->ActivePowerUp(); });
    auto* pulse = panel.GetGameObject().AddComponent<platform::anim::Animator>();
    pulse->SetController(
        platform::anim::AnimatorController::Load(platform::AssetSource::Default(), "anim/PowerUpPanel"));
    panel.GetGameObject().SetActive(false);
    screen.PlayerPowerUp = powerUp;
    // Comes last because the image, the button and the restaurant must already be set on the
    // component.
    powerUp->Synchronize();
}

// Top right, out of the way of the score and the hearts; hidden on a TV,
// where the remote's back key pauses.
void BuildPauseButton(GameObject& hud, GameScreen& screen) {
    RectTransform& rect = Box(hud, "PauseButton", {1, 1}, {1, 1}, {-20, -16}, {86, 86});
    Image& face = Panel(rect);
    // The face has to catch the pointer for the button to be pressed, unlike the purely decorative
    // panels.
    face.SetRaycastTarget(true);
    Picture(Centred(rect.GetGameObject(), "Icon", {0, 0}, {54, 54}), "UI_Pause");
    auto* button = rect.GetGameObject().AddComponent<platform::ui::Button>();
    rect.GetGameObject().AddComponent<ButtonBase>()->Bind(*button);
    // The listener holds the screen by reference, so the screen must outlive this HUD.
    button->OnClick().AddPersistentListener([&screen] { screen.ShowPause(); });
    screen.PauseButton = &rect.GetGameObject();
}

}  // namespace

GameObject* BuildRunHud(platform::World& world, GameScreen& screen) {
    GameObject* root = world.CreateObject("RunHud");
    auto* canvas = root->AddComponent<platform::ui::Canvas>();
    // The panels sit apart down to 4:3; a narrower or upright window shrinks them instead.
    canvas->SetMinimumWidth(kNarrowestHudWidth);
    screen.SetCanvasRect(&canvas->GetRectTransform());
    // Created before the other parts, so as the first sibling the markers draw beneath every
    // panel.
    GameObject* markers = GameObject::Create("WorldMarkers", root);
    platform::ui::RectTransformOf(*markers).Stretch();
    markers->AddComponent<WorldMarkers>(screen);
    BuildScore(*root, screen);
    BuildLives(*root, screen);
    BuildCombo(*root, screen);
    BuildPowerUpBar(*root, screen);
    BuildPowerUpPanel(*root, screen);
    BuildPauseButton(*root, screen);
    // A HUD built mid-run shows what the screen already holds.
    const std::int32_t lives = screen.LivesShown();
    screen.SetLife(screen.LifeSlots(), true);
    screen.SetLife(lives, false);
    screen.ScoreSliding->SetNumber(static_cast<float>(screen.GetScore()));
    // The bar is fed the score itself, not a fraction; turning it into a fill is the screen's
    // work.
    screen.SetPowerUpBar(screen.GetScore());
    return root;
}

}  // namespace Tamri

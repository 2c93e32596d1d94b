/*
 * Builds the canvases that frame the game out of UiKit pieces. The two request overlays are
 * registered as templates by address, their builders filling a root that is handed to them. The
 * splash and the loading screen are built directly into the given world, and their components are
 * then pointed at the pictures and texts they work with.
 */
#include "app/FramePrefabs.h"

#include "app/LoadingUI.h"
#include "app/SplashScreen.h"
#include "app/UiKit.h"
#include "platform/assets/Prefab.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Tamri::FramePrefabs {
namespace {

using platform::GameObject;
using platform::ui::RectTransform;
using platform::ui::TextAnchor;
using namespace UiKit;

// The world creates the object and the caller gets only a reference. The order decides what covers
// what: the splash is at 0, the loading screen at 50, and the two overlays at 200.
GameObject& CanvasObject(platform::World& world, const char* name, int sortingOrder) {
    GameObject* root = world.CreateObject(name);
    root->AddComponent<platform::ui::Canvas>()->SetSortingOrder(sortingOrder);
    return *root;
}

// Full-screen and a little dark, so the player sees that a tap waits; the
// overlay takes every tap while it is shown.
void BuildLoadingFront(GameObject& root) {
    root.AddComponent<platform::ui::Canvas>()->SetSortingOrder(kFrontSortingOrder);
    auto& dim = Picture(Fill(root, "Blocker"), "UI_White");
    dim.SetColor({0.0f, 0.0f, 0.0f, 0.35f});
    // This full-screen picture is what catches the taps; without it the overlay would only darken
    // the game.
    dim.SetRaycastTarget(true);
    Picture(Centred(root, "Spinner", {0, 0}, {90, 90}), "UI_Circle").SetColor({1.0f, 0.84f, 0.3f, 0.9f});
    Localize(ShadowedLabel(root, "Wait", "", 26, {0, -80}, {400, 40}), "Loading/Wait");
}

// A spinner in the top right corner that never takes a tap: the player plays on.
void BuildLoadingBack(GameObject& root) {
    root.AddComponent<platform::ui::Canvas>()->SetSortingOrder(kFrontSortingOrder);
    // Placed from the corner at {1, 1}, so the negative offsets move it 16 units inwards from the
    // right and the top.
    auto& spinner = Picture(Box(root, "Spinner", {1, 1}, {1, 1}, {-16, -16}, {36, 36}), "UI_Circle");
    spinner.SetColor({1.0f, 0.84f, 0.3f, 0.8f});
    spinner.SetRaycastTarget(false);
}

}  // namespace

void Register() {
    // The test makes a repeated call harmless: a template already under the address stays as it
    // is.
    if (!platform::Prefab::IsRegistered(kLoadingFront)) platform::Prefab::Register(kLoadingFront, BuildLoadingFront);
    if (!platform::Prefab::IsRegistered(kLoadingBack)) platform::Prefab::Register(kLoadingBack, BuildLoadingBack);
}

void BuildSplashScene(platform::World& world) {
    GameObject& root = CanvasObject(world, "Splash", 0);
    auto& background = Picture(Fill(root, "Background"), "UI_SplashBackground");
    auto& logo = Picture(Centred(root, "Logo", {0, 0}, {512, 256}), "UI_Logo");
    logo.SetPreserveAspect(true);
    auto* splash = root.AddComponent<SplashScreen>();
    splash->Background = &background;
    splash->Logo = &logo;
}

LoadingUI& BuildLoadingScreen(platform::World& world) {
    GameObject& root = CanvasObject(world, "LoadingUI", kLoadingSortingOrder);
    // The component sits on the root and not on Screen, so switching Screen off would leave it
    // active.
    auto* loading = root.AddComponent<LoadingUI>();
    RectTransform& screen = Fill(root, "Screen");
    Picture(Fill(screen.GetGameObject(), "Background"), "UI_SplashBackground").SetRaycastTarget(true);
    Picture(Centred(screen.GetGameObject(), "Logo", {0, 70}, {480, 240}), "UI_Logo").SetPreserveAspect(true);
    RectTransform& bar = Centred(screen.GetGameObject(), "Bar", {0, -140}, {560, 40});
    Sliced(bar, "UI_BarBack", 16);
    RectTransform& fillRect = Fill(bar.GetGameObject(), "Fill");
    // The negative delta makes the fill 10 units smaller than the bar each way, 550 by 30 inside
    // 560 by 40, so a rim of the bar's back stays visible.
    fillRect.SetSizeDelta({-10, -10});
    auto& fill = Picture(fillRect, "UI_BarFill");
    // A filled picture is uncovered from the left by its fill amount, from 0 to 1, and keeps its
    // size. It starts at 0 to agree with the "0 %" below.
    fill.SetType(platform::ui::ImageType::Filled);
    fill.SetFillMethod(platform::ui::FillMethod::Horizontal);
    fill.SetFillOrigin(platform::ui::FillOrigin::Left);
    fill.SetColor({1.0f, 0.62f, 0.22f, 1.0f});
    fill.SetFillAmount(0);
    auto& text = Label(Centred(screen.GetGameObject(), "Progress", {0, -190}, {300, 40}), "0 %", 28,
                       TextAnchor::MiddleCenter, kInk);
    loading->Slider = &fill;
    loading->ProgressText = &text;
    loading->Screen = &screen.GetGameObject();
    return *loading;
}

}  // namespace Tamri::FramePrefabs

/*
 * Builds the popups' object trees in code. A popup's builder adds its component to the root, has
 * MakeFrame make the overlay, card and animator, then places texts and buttons on the card and
 * stores their pointers in the component. A tap travels from a button's listener to a method of
 * that component, so the popups' behaviour stays out of these builders. Register ties the builders
 * to their addresses and has to run before those addresses are instantiated.
 */
#include "app/PopupPrefabs.h"

#include "app/PopupConflict.h"
#include "app/PopupConsent.h"
#include "app/PopupCrossPromotion.h"
#include "app/PopupGameOver.h"
#include "app/PopupInfo.h"
#include "app/PopupNotification.h"
#include "app/PopupSelection.h"
#include "app/UiKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/FocusGroup.h"

namespace Tamri::PopupPrefabs {
namespace {

using platform::GameObject;
using platform::ui::Button;
using platform::ui::RectTransform;
using platform::ui::Text;
using platform::ui::TextAnchor;
using namespace UiKit;

constexpr glm::vec2 kButtonSize{200, 70};

struct Frame {
    GameObject* content;
};

// The parts every popup shares: the dimming overlay that also keeps taps
// from the screen below, the card, and the animator that shows and hides them.
Frame MakeFrame(GameObject& root, PopupBase& popup, glm::vec2 size) {
    // The root fills its parent so that the overlay made inside it can cover the whole area,
    // whatever size the card has.
    platform::ui::RectTransformOf(root).Stretch();
    RectTransform& overlay = Fill(root, "Overlay");
    auto& dim = Picture(overlay, "UI_White");
    dim.SetColor({0.05f, 0.03f, 0.02f, 0.7f});
    dim.SetRaycastTarget(true);
    RectTransform& content = Centred(root, "Content", {0, 0}, size);
    content.GetGameObject().AddComponent<platform::ui::CanvasGroup>();
    Sliced(content, "UI_Panel", 48).SetRaycastTarget(true);
    // The popup base works on these three pointers, so the component must already exist when the
    // frame is made; the builders therefore add it before calling MakeFrame.
    popup.Overlay = &overlay.GetGameObject();
    popup.Content = &content.GetGameObject();
    popup.Animator = root.AddComponent<platform::anim::Animator>();
    // Popups open over a paused game.
    popup.Animator->SetUpdateMode(platform::anim::AnimatorUpdateMode::UnscaledTime);
    popup.Animator->SetController(
        platform::anim::AnimatorController::Load(platform::AssetSource::Default(), "anim/Popup"));
    return {&content.GetGameObject()};
}

// Hangs the title from the card's top edge: top is an offset from that edge, so -24 puts it 24
// units below. Best fit lets a long translation shrink from size 32 down to 18 to stay within the
// 460 by 50 box.
Text& Title(GameObject& content, float top) {
    Text& title = Label(Box(content, "Title", {0.5f, 1}, {0.5f, 1}, {0, top}, {460, 50}), "", 32,
                        TextAnchor::MiddleCenter, kGold);
    title.SetBestFit(true);
    title.SetBestFitRange(18, 32);
    return title;
}

Text& Body(GameObject& content, const std::string& name, glm::vec2 position, glm::vec2 size, float fontSize) {
    return WrappedLabel(Centred(content, name, position, size), fontSize, TextAnchor::MiddleCenter, kInk, 14);
}

// Finds the caption by the child name "Label" and dereferences both lookups unchecked, so pass
// only buttons that have such a child with a Text on it, as those from CaptionButton do here.
Text& CaptionOf(Button& button) { return *button.GetGameObject().Find("Label")->GetComponent<Text>(); }

// Returns the group so that a caller can also choose which button starts focused. The callers pass
// the same buttons in the same order as in ButtonList; keep the two lists in step when adding a
// button.
FocusGroup& Focus(GameObject& root, std::vector<Button*> buttons) {
    auto* focus = root.AddComponent<FocusGroup>();
    focus->Buttons = std::move(buttons);
    return *focus;
}

void BuildInfo(GameObject& root) {
    auto& popup = *root.AddComponent<PopupInfo>();
    GameObject& content = *MakeFrame(root, popup, {560, 340}).content;
    popup.TitleText = &Title(content, -24);
    popup.InfoText = &Body(content, "Info", {0, 10}, {480, 150}, 28);
    Button& close = CaptionButton(content, "CloseButton", "UI_ButtonGreen", "", {0, -112}, kButtonSize);
    // The capture refers to the component itself, not to the local name, so it remains valid after
    // the builder returns. The button sits below the same root as the component. The other
    // builders wire their buttons in the same way.
    close.OnClick().AddPersistentListener([&popup] { popup.PressClose(); });
    popup.CloseButtonText = &CaptionOf(close);
    popup.CloseButton = &close;
    popup.ButtonList = {&close};
    Focus(root, {&close});
}

void BuildSelection(GameObject& root) {
    auto& popup = *root.AddComponent<PopupSelection>();
    GameObject& content = *MakeFrame(root, popup, PopupSelection::kDefaultBackground).content;
    popup.Background = &platform::ui::RectTransformOf(content);
    popup.QuestionText = &Body(content, "Question", {0, 40}, {460, 150}, PopupSelection::kDefaultQuestionSize);
    // Index 0 is the left place and index 1 the right one. The buttons below take their starting
    // positions from this array, reject from 0 and confirm from 1, so the popup's stored places
    // and the built layout agree.
    popup.Positions = {glm::vec2{-120, -90}, glm::vec2{120, -90}};
    Button& reject = CaptionButton(content, "RejectButton", "UI_Button", "", popup.Positions[0], kButtonSize);
    Button& confirm = CaptionButton(content, "ConfirmButton", "UI_ButtonGreen", "", popup.Positions[1], kButtonSize);
    // Anchored at the card's bottom so that a resized card keeps its buttons inside.
    for (Button* button : {&reject, &confirm}) {
        RectTransform& rect = platform::ui::RectTransformOf(button->GetGameObject());
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    }
    confirm.OnClick().AddPersistentListener([&popup] { popup.PressConfirm(); });
    reject.OnClick().AddPersistentListener([&popup] { popup.PressReject(); });
    popup.ConfirmButton = &confirm;
    popup.RejectButton = &reject;
    popup.ConfirmText = &CaptionOf(confirm);
    popup.RejectText = &CaptionOf(reject);
    // The back key answers no.
    popup.CloseButton = &reject;
    popup.ButtonList = {&reject, &confirm};
    // The group is kept in the popup as well, unlike in the other builders, which use it only
    // while building.
    popup.Selectors = &Focus(root, {&reject, &confirm});
    popup.Selectors->Focus(&confirm);
}

void BuildNotification(GameObject& root) {
    auto& popup = *root.AddComponent<PopupNotification>();
    GameObject& content = *MakeFrame(root, popup, {460, 400}).content;
    popup.TitleText = &Title(content, -24);
    // Glow and icon share the centre {0, 40}. The glow is 170 wide and the icon 110, which leaves
    // a rim of 30 units on each side; move both together.
    RectTransform& glow = Centred(content, "Glow", {0, 40}, {170, 170});
    Picture(glow, "UI_Star").SetColor({1.0f, 0.9f, 0.5f, 0.6f});
    popup.Icon = &Picture(Centred(content, "Icon", {0, 40}, {110, 110}), "Icon_TamriCoin");
    Text& reward = Label(Centred(content, "Reward", {0, -62}, {400, 48}), "", 34, TextAnchor::MiddleCenter, kInk);
    popup.RewardText = &reward;
    Button& close = CaptionButton(content, "CloseButton", "UI_ButtonGreen", "", {0, -142}, kButtonSize);
    close.OnClick().AddPersistentListener([&popup] { popup.PressClose(); });
    popup.CloseButtonText = &CaptionOf(close);
    popup.CloseButton = &close;
    popup.ButtonList = {&close};
    Focus(root, {&close});
}

void BuildConflict(GameObject& root) {
    auto& popup = *root.AddComponent<PopupConflict>();
    GameObject& content = *MakeFrame(root, popup, {620, 360}).content;
    Localize(Title(content, -24), "PopupTitle/Conflict");
    // Builds one half of the card around x and returns its button. With x = -150 the coin picture
    // is centred at -220, the amount at -120 and the button at -150. The name also selects the
    // field that receives the amount: "Local" fills CoinTextLocal and any other name fills
    // CoinTextServer, so a changed name must be changed in that comparison too.
    auto side = [&](const char* name, float x, const char* face) -> Button& {
        Picture(Centred(content, std::string(name) + "Coin", {x - 70, 20}, {56, 56}), "Icon_TamriCoin");
        Text& coins = Label(Centred(content, std::string(name) + "Coins", {x + 30, 20}, {150, 50}), "", 34,
                            TextAnchor::MiddleLeft, kInk);
        (std::string(name) == "Local" ? popup.CoinTextLocal : popup.CoinTextServer) = &coins;
        return CaptionButton(content, std::string("Button") + name, face, "", {x, -100}, kButtonSize);
    };
    Button& local = side("Local", -150, "UI_Button");
    Button& server = side("Server", 150, "UI_ButtonGreen");
    Localize(CaptionOf(local), "Popup/Local");
    Localize(CaptionOf(server), "Popup/Server");
    local.OnClick().AddPersistentListener([&popup] { popup.PressLocal(); });
    server.OnClick().AddPersistentListener([&popup] { popup.PressServer(); });
    popup.ButtonLocal = &local;
    popup.ButtonServer = &server;
    popup.ButtonList = {&local, &server};
    // The server's side starts focused, so confirming without moving the focus picks the server's
    // coins.
    Focus(root, {&local, &server}).Focus(&server);
}

void BuildConsent(GameObject& root) {
    auto& popup = *root.AddComponent<PopupConsent>();
    GameObject& content = *MakeFrame(root, popup, {600, 360}).content;
    popup.QuestionText = &Body(content, "Question", {0, 50}, {520, 190}, 28);
    Button& disagree = CaptionButton(content, "DisagreeButton", "UI_Button", "", {-130, -110}, kButtonSize);
    Button& agree = CaptionButton(content, "AgreeButton", "UI_ButtonGreen", "", {130, -110}, kButtonSize);
    Localize(CaptionOf(disagree), "Consent/No");
    Localize(CaptionOf(agree), "Consent/Yes");
    // Both buttons lead to the same method and differ only in the answer they pass. This builder
    // names no CloseButton, so neither answer is marked here as the one for the back key.
    disagree.OnClick().AddPersistentListener([&popup] { popup.SetConsent(false); });
    agree.OnClick().AddPersistentListener([&popup] { popup.SetConsent(true); });
    popup.ButtonList = {&disagree, &agree};
    Focus(root, {&disagree, &agree}).Focus(&agree);
}

// The result's card: score and best score, then the coins and the blueprints
// found in one row, then the ways out; the double-coin offer stands where
// "play again" stands, with its countdown above it.
void BuildGameOver(GameObject& root) {
    auto& popup = *root.AddComponent<PopupGameOver>();
    GameObject& content = *MakeFrame(root, popup, {640, 480}).content;
    Localize(Title(content, -24), "PopupTitle/GameOver");
    // Makes an icon with a number beside it, both placed relative to one point. For the score at
    // {-130, 110} the icon is centred at x = -230 and the number at x = -90. The icon ends at -202
    // and the number's box starts at -190, leaving a gap of 12.
    auto figure = [&](const char* name, const char* icon, glm::vec2 at) -> Text& {
        Picture(Centred(content, std::string(name) + "Icon", at + glm::vec2(-100, 0), {56, 56}), icon);
        return Label(Centred(content, name, at + glm::vec2(40, 0), {200, 56}), "0", 40, TextAnchor::MiddleLeft, kInk);
    };
    popup.ScoreText = &figure("Score", "UI_Star", {-130, 110});
    Localize(Label(Centred(content, "HighScoreCaption", {150, 130}, {240, 30}), "", 22, TextAnchor::MiddleCenter, kInk),
             "Popup/HighScore");
    popup.HighScoreText = &Label(Centred(content, "HighScore", {150, 96}, {240, 44}), "0", 34,
                                 TextAnchor::MiddleCenter, kInk);
    // The popup places the lines and sizes the row (PopupGameOver::LayOutResources).
    RectTransform& resources = Centred(content, "Resources", {0, 20}, {600, 80});
    // The starting width of 600 is exactly the coin box of 200 plus five blueprint lines of 80.
    // The coin box and the lines are children of this row, so they move with it when it is
    // resized.
    GameObject& row = resources.GetGameObject();
    // Anchored to the row's left edge, halfway up, so its position counts from that edge and stays
    // right when the row's width changes.
    RectTransform& coins = Box(row, "Coin", {0, 0.5f}, {0, 0.5f}, {0, 0}, {200, 80});
    Picture(Centred(coins.GetGameObject(), "CoinIcon", {-70, 0}, {56, 56}), "Icon_TamriCoin");
    popup.CoinText = &Label(Centred(coins.GetGameObject(), "Coins", {35, 0}, {120, 56}), "+0", 36,
                            TextAnchor::MiddleLeft, kInk);
    popup.ResourceRect = &resources;
    popup.CoinContainer = &coins;
    for (size_t i = 0; i < popup.BlueprintTexts.size(); ++i) {
        const std::string name = "Blueprint" + std::to_string(i);
        // Line i starts where the one before it ends: 200 for the first, just after the coin box,
        // and 520 for the fifth, which ends at 600, the row's right edge.
        RectTransform& line = Box(row, name, {0, 0.5f}, {0, 0.5f}, {200 + 80.0f * static_cast<float>(i), 0}, {80, 80});
        auto& icon = Picture(Centred(line.GetGameObject(), "Icon", {0, 8}, {52, 52}), "Blueprint_Food");
        Text& amount = Label(Centred(line.GetGameObject(), "Amount", {0, -30}, {80, 26}), "", 22,
                             TextAnchor::MiddleCenter, kInk);
        popup.BlueprintTexts[i] = {&line.GetGameObject(), &icon, &amount};
        // Lines start hidden, so the placeholder picture and empty amount are not seen before the
        // popup fills them.
        line.GetGameObject().SetActive(false);
    }
    Button& menu = CaptionButton(content, "MainMenuButton", "UI_Button", "", {-150, -160}, kButtonSize);
    Button& retry = CaptionButton(content, "RetryButton", "UI_ButtonGreen", "", {150, -160}, kButtonSize);
    // Stands on the same spot as the retry button, only 40 units wider, so the two must not be
    // active together. SetActive(false) further down settles the starting state: retry is visible
    // and the offer is not.
    Button& doubleCoin = CaptionButton(content, "DoubleCoinButton", "UI_ButtonGreen", "", {150, -160}, {240, 70});
    popup.CountdownText = &Label(Centred(content, "Countdown", {150, -100}, {200, 40}), "", 30,
                                 TextAnchor::MiddleCenter, kInk);
    Localize(CaptionOf(menu), "Popup/MainMenu");
    Localize(CaptionOf(retry), "Popup/Retry");
    Localize(CaptionOf(doubleCoin), "Popup/DoubleCoin");
    menu.OnClick().AddPersistentListener([&popup] { popup.GoToMainMenu(); });
    retry.OnClick().AddPersistentListener([&popup] { popup.RestartGame(); });
    doubleCoin.OnClick().AddPersistentListener([&popup] { popup.DoubleCoin(); });
    popup.MainMenuButton = &menu;
    // The order matters, since the popup tells the two apart by index: 0 is the doubling button
    // and 1 is play again.
    popup.Buttons = {&doubleCoin, &retry};
    // Closing by way of CloseButton means going to the main menu here, not starting another run.
    popup.CloseButton = &menu;
    popup.ButtonList = {&menu, &doubleCoin, &retry};
    doubleCoin.GetGameObject().SetActive(false);
    // The doubling button is in the list although it starts inactive, because it can appear later.
    // The focus opens on retry, which is visible from the start.
    Focus(root, {&menu, &doubleCoin, &retry}).Focus(&retry);
}

// The other game's picture fills the card's top; its wording, the "not
// today" switch and the two buttons sit below.
void BuildCrossPromotion(GameObject& root) {
    auto& popup = *root.AddComponent<PopupCrossPromotion>();
    GameObject& content = *MakeFrame(root, popup, {640, 520}).content;
    popup.TitleText = &Title(content, -24);
    popup.AdsPicture = &Picture(Centred(content, "Advert", {0, 80}, {300, 200}), "CrossPromotion_BaksoRush");
    // The picture is fitted into the 300 by 200 box without being stretched, so artwork of other
    // proportions can be used.
    popup.AdsPicture->SetPreserveAspect(true);
    popup.InfoText = &Body(content, "Info", {0, -50}, {560, 60}, 24);
    Button& toggle = CaptionButton(content, "ShowToggle", "UI_ButtonGrey", "", {-170, -120}, {220, 50});
    Localize(CaptionOf(toggle), "CrossPromotion/NotToday");
    // The mark is a child of the toggle, near its left end: the button reaches from -110 to 110
    // and the mark from -105 to -75. The popup receives the picture on its own, so the mark can
    // change without the button.
    popup.ShowToggleMark = &Picture(Centred(toggle.GetGameObject(), "Mark", {-90, 0}, {30, 30}), "UI_Star");
    toggle.OnClick().AddPersistentListener([&popup] { popup.DoToggle(); });
    Button& close = CaptionButton(content, "CloseButton", "UI_Button", "", {-150, -200}, kButtonSize);
    Localize(CaptionOf(close), "Popup/Close");
    Button& play = CaptionButton(content, "PlayButton", "UI_ButtonGreen", "", {150, -200}, kButtonSize);
    popup.ButtonText = &CaptionOf(play);
    close.OnClick().AddPersistentListener([&popup] { popup.Close(); });
    play.OnClick().AddPersistentListener([&popup] { popup.PlayGame(); });
    popup.ShowToggle = &toggle;
    popup.CloseButton = &close;
    popup.ButtonList = {&toggle, &close, &play};
    // A stray OK must not leave the game for the store: the focus opens on close.
    Focus(root, {&toggle, &close, &play}).Focus(&close);
}

void BuildCanvas(GameObject& root) {
    auto* canvas = root.AddComponent<platform::ui::Canvas>();
    // The popups instantiated under this canvas share its sorting order, which decides how they
    // are layered against other canvases.
    canvas->SetSortingOrder(kCanvasSortingOrder);
}

// An address that is already registered keeps its builder. That makes repeated Register calls
// harmless, and lets a builder registered earlier for the same address take precedence over the
// one given here.
void RegisterMissing(const char* address, platform::Prefab::Builder builder) {
    if (!platform::Prefab::IsRegistered(address)) platform::Prefab::Register(address, std::move(builder));
}

}  // namespace

// Gives builders outside this file's unnamed namespace the same overlay, card and animator. The
// caller creates the popup component first, then puts its own widgets on the returned card.
GameObject& BuildFrame(GameObject& root, PopupBase& popup, glm::vec2 size) {
    return *MakeFrame(root, popup, size).content;
}

// Only records the builders, so the order of these calls does not matter. A new popup needs a line
// here besides its builder; without it, its address stays unknown unless something else registers
// it.
void Register() {
    RegisterMissing(kCanvas, BuildCanvas);
    RegisterMissing(kInfo, BuildInfo);
    RegisterMissing(kSelection, BuildSelection);
    RegisterMissing(kNotification, BuildNotification);
    RegisterMissing(kConflict, BuildConflict);
    RegisterMissing(kConsent, BuildConsent);
    RegisterMissing(kGameOver, BuildGameOver);
    RegisterMissing(kCrossPromotion, BuildCrossPromotion);
}

}  // namespace Tamri::PopupPrefabs

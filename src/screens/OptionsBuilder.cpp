/*
 * Builds the options popup as one card with four pages (options, credits, privacy policy and
 * consent) and returns the opener that shows it. Build creates everything at the first opening and
 * passes one focus list through the four page builders, so the order of those calls is also the
 * order of the controls in the focus group. The builders store in PopupOption the controls it
 * works with, and the listeners call back into it by reference, so the popup must live as long as
 * its buttons. The three pages after the first start inactive.
 */
#include "screens/OptionsBuilder.h"

#include "app/ConsentSetting.h"

#include "app/GameScreen.h"
#include "app/Manager.h"
#include "app/PopupManager.h"
#include "app/PopupPrefabs.h"
#include "app/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/PolicyUI.h"
#include "screens/PopupOption.h"
#include "screens/PopupParts.h"
#include "screens/TuningBuilder.h"
#include "server/PrivacyPolicy.h"
#include "ui/FocusGroup.h"
#include "ui/LocalizedText.h"

namespace Tamri {
namespace {

using platform::GameObject;
using platform::ui::Button;
using platform::ui::RectTransform;
using platform::ui::Text;
using platform::ui::TextAnchor;
using namespace UiKit;
using namespace PopupParts;

constexpr glm::vec2 kCard{700, 560};
// Read from across a room on a TV: the policy scrolls rather than shrinks.
constexpr float kPolicyFontSize = 24;

// A page of the card: everything under the title.
GameObject& Page(GameObject& card, const std::string& name) {
    RectTransform& page = Fill(card, name);
    return page.GetGameObject();
}

// Must run first of the page builders: it expects an empty focus list, which it also copies into
// ButtonList.
void BuildOptionsPage(PopupOption& popup, GameObject& card, std::vector<Button*>& focus) {
    GameObject& page = Page(card, "OptionPage");
    popup.OptionObject = &page;
    popup.SlidingBarBGM = VolumeSlider::Build(page, "Music", "Options/Music", {0, 150});
    popup.SlidingBarSFX = VolumeSlider::Build(page, "Sound", "Options/Sound", {0, 78});
    popup.SlidingBarBGM.Slider->OnValueChanged().AddPersistentListener(
        [&popup](float value) { popup.OnSliderBGMChange(value); });
    popup.SlidingBarSFX.Slider->OnValueChanged().AddPersistentListener(
        [&popup](float value) { popup.OnSliderSFXChange(value); });

    // Both sign-in buttons have the same place and size, so just one should be active at a time.
    // Buttons keeps them in a fixed order, sign-in first and signed-in second.
    Button& signIn = Captioned(page, "SignInButton", "UI_ButtonGreen", "Options/SignIn", {-160, -8}, {280, 72});
    Button& signedIn = Captioned(page, "SignedInButton", "UI_ButtonGrey", "Options/SignedIn", {-160, -8}, {280, 72});
    signIn.OnClick().AddPersistentListener([&popup] { popup.Login(); });
    // Signed in, the button leads to what the account holds.
    signedIn.OnClick().AddPersistentListener([] {
        // Looked up at the click rather than captured; with no game screen the click does nothing.
        if (GameScreen* screen = GameScreen::GetInstance()) screen->ShowGoogleLeaderboard();
    });
    popup.Buttons = {&signIn, &signedIn};

    Button& language = CaptionButton(page, "LanguageButton", "UI_Button", "", {160, -8}, {280, 72});
    Text& languageCaption = CaptionOf(language);
    // This button carries two texts: the caption is kept to the upper half to leave room for the
    // language's name below it.
    platform::ui::RectTransformOf(languageCaption.GetGameObject()).SetAnchors({0, 0.5f}, {1, 1});
    languageCaption.SetBestFitRange(12, 20);
    Localize(languageCaption, "Options/Language");
    Text& name = Label(Box(language.GetGameObject(), "LanguageName", {0.5f, 0}, {0.5f, 0}, {0, 6}, {236, 36}), "", 26,
                       TextAnchor::MiddleCenter, kWhite);
    // Names differ in length, so the size may shrink from 26 down to 14 to fit the box. The label
    // starts empty and is reached through LanguageName.
    name.SetBestFit(true);
    name.SetBestFitRange(14, 26);
    language.OnClick().AddPersistentListener([&popup] { popup.SwitchLanguage(); });
    popup.LanguageButton = &language;
    popup.LanguageName = &name;

    Button& credits = Captioned(page, "CreditsButton", "UI_Button", "Options/Credits", {-215, -100}, {200, 66});
    Button& privacy = Captioned(page, "PrivacyButton", "UI_Button", "Options/Privacy", {0, -100}, {200, 66});
    Button& consent = Captioned(page, "ConsentButton", "UI_Button", "Options/Consent", {215, -100}, {200, 66});
    credits.OnClick().AddPersistentListener([&popup] { popup.SetActiveCredit(true); });
    privacy.OnClick().AddPersistentListener([&popup] { popup.SetActivePolicyUI(true); });
    consent.OnClick().AddPersistentListener([&popup] { popup.SetActiveConsentSetting(true); });
    popup.CreditsButton = &credits;
    popup.PrivacyButton = &privacy;
    popup.ConsentButton = &consent;

    Button& close = Captioned(page, "CloseButton", "UI_ButtonGreen", "Options/Back", {0, -200}, {240, 72});
    CloseSound(close);
    close.OnClick().AddPersistentListener([&popup] { popup.Close(); });
    popup.CloseButton = &close;

    // Listed row by row from the top. Both sign-in buttons are included, though they share one
    // place.
    focus.insert(focus.end(), {popup.SlidingBarBGM.Selector, popup.SlidingBarSFX.Selector, &signIn, &signedIn,
                               &language, &credits, &privacy, &consent});
    // Needs the setting to be exactly "true"; a missing one reads as empty and leaves TuningButton
    // unassigned. The button joins the list before the close button, which stays last on this
    // page.
    if (platform::Settings::Default().GetOr("developer_tuning", "") == "true") {
        Button& tuning = Captioned(page, "TuningButton", "UI_ButtonGrey", "Options/Tuning", {262, -200}, {120, 56});
        tuning.OnClick().AddPersistentListener(TuningOpener());
        popup.TuningButton = &tuning;
        focus.push_back(&tuning);
    }
    focus.push_back(&close);
    // Taken now, before the other pages add their buttons, so ButtonList holds this page's
    // controls alone, while the focus group later gets the full list.
    popup.ButtonList = focus;
}

// Has the place, size and caption of the option page's close button, so the way back stays in one
// spot on each page. What it does is up to the caller.
Button& BackButton(GameObject& page, const std::string& name, std::function<void()> back) {
    Button& button = Captioned(page, name, "UI_ButtonGreen", "Options/Back", {0, -200}, {240, 72});
    CloseSound(button);
    button.OnClick().AddPersistentListener(std::move(back));
    return button;
}

void BuildCreditPage(PopupOption& popup, GameObject& card, std::vector<Button*>& focus) {
    GameObject& page = Page(card, "CreditPage");
    Localize(Paragraph(page, "Credits", {0, 20}, {600, 300}, 30), "Options/CreditsText");
    popup.CreditBackButton = &BackButton(page, "CreditBackButton", [&popup] { popup.SetActiveCredit(false); });
    focus.push_back(popup.CreditBackButton);
    popup.CreditObject = &page;
    // Hidden once built, so the popup starts on the option page; the credits button asks for this
    // one through SetActiveCredit.
    page.SetActive(false);
}

// The policy in a scroll view: a finger drags it, the remote's up and down
// keys scroll it (PolicyUI), and a slim bar at its side shows how much is left.
platform::ui::ScrollRect& PolicyView(GameObject& page, Text*& text) {
    RectTransform& view = Centred(page, "PolicyView", {-10, 20}, {600, 330});
    view.GetGameObject().AddComponent<platform::ui::Image>()->SetColor({1, 1, 1, 1});
    // The mask works through the image added above, which is itself not drawn.
    view.GetGameObject().AddComponent<platform::ui::Mask>()->SetShowMaskGraphic(false);
    RectTransform& content = Box(view.GetGameObject(), "Policy", {0.5f, 1}, {0.5f, 1}, {0, 0}, {580, 330});
    content.SetAnchors({0, 1}, {1, 1});
    // With the anchors stretched across the view, the width is the view's 600 less 20, so 580. The
    // anchors meet vertically, so 330 is the height itself.
    content.SetSizeDelta({-20, 330});
    text = &Label(content, "", kPolicyFontSize, TextAnchor::UpperLeft, kInk);
    text->SetWrap(true);
    // Only the height follows the text, so a long policy grows past the view and can scroll. The
    // 330 set above is just the starting height.
    content.GetGameObject().AddComponent<platform::ui::ContentSizeFitter>()->SetFit(
        platform::ui::FitMode::Unconstrained, platform::ui::FitMode::PreferredSize);

    // The view spans -310 to 290 across and the bar 294 to 306, which leaves a gap of 4 between
    // them. Moving or widening one means adjusting the other.
    RectTransform& bar = Centred(page, "PolicyBar", {300, 20}, {12, 330});
    Sliced(bar, "UI_BarBack", 6);
    RectTransform& area = Fill(bar.GetGameObject(), "SlidingArea");
    area.SetSizeDelta({-4, -4});
    RectTransform& handle = Fill(area.GetGameObject(), "Handle");
    Sliced(handle, "UI_BarFill", 5).SetColor(kGold);
    auto& scrollbar = *bar.GetGameObject().AddComponent<platform::ui::Scrollbar>();
    scrollbar.SetDirection(platform::ui::ScrollbarDirection::BottomToTop);
    scrollbar.SetHandleRect(&handle);
    // Cleared after the handle is assigned, so that its size comes from its anchors with nothing
    // added.
    handle.SetSizeDelta({0, 0});

    auto& scroll = *view.GetGameObject().AddComponent<platform::ui::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    // Clamped keeps the text from being dragged past its first or last line.
    scroll.SetMovementType(platform::ui::MovementType::Clamped);
    scroll.SetVerticalScrollbar(&scrollbar);
    return scroll;
}

void BuildPolicyPage(PopupOption& popup, GameObject& card, std::vector<Button*>& focus) {
    GameObject& page = Page(card, "PolicyPage");
    auto* policy = page.AddComponent<PolicyUI>();
    policy->Page = &page;
    // PolicyView also sets policy->Text here, through its reference parameter.
    policy->ScrollRect = &PolicyView(page, policy->Text);
    // The request manager is looked up at each fetch, not kept from the time of building.
    policy->Fetch = [](PolicyUI::Answer answer) { FetchPrivacyPolicy(*Manager::Instance()->Request, std::move(answer)); };
    // A failed fetch leaves the page by the same call as the back button.
    policy->OnFailed = [&popup] { popup.SetActivePolicyUI(false); };
    popup.PolicyBackButton = &BackButton(page, "PolicyBackButton", [&popup] { popup.SetActivePolicyUI(false); });
    focus.push_back(popup.PolicyBackButton);
    popup.PolicyUI = policy;
    page.SetActive(false);
}

void BuildConsentPage(PopupOption& popup, GameObject& card, std::vector<Button*>& focus) {
    GameObject& page = Page(card, "ConsentPage");
    ConsentSetting& consent = BuildConsentSetting(page);
    // The panel's own buttons come before the back button in the focus order.
    for (Button* button : consent.Buttons()) focus.push_back(button);
    focus.push_back(&BackButton(page, "ConsentBackButton", [&popup] { popup.SetActiveConsentSetting(false); }));
    popup.ConsentObject = &page;
    popup.ConsentPanel = &consent;
    page.SetActive(false);
}

PopupOption& Build() {
    GameObject& root = *GameObject::Create("PopupOption", Manager::Instance()->Popup->Canvas());
    auto& popup = *root.AddComponent<PopupOption>();
    GameObject& card = PopupPrefabs::BuildFrame(root, popup, kCard);
    popup.Title = Heading(card, "Options/Title").GetGameObject().GetComponent<LocalizedText>();
    std::vector<Button*> focus;
    BuildOptionsPage(popup, card, focus);
    BuildCreditPage(popup, card, focus);
    BuildPolicyPage(popup, card, focus);
    BuildConsentPage(popup, card, focus);
    auto* group = root.AddComponent<FocusGroup>();
    // Copied only after the four builders have run; a button added to the local list later would
    // not reach the group.
    group->Buttons = focus;
    group->Sideways = {popup.SlidingBarSFX.Selector, popup.SlidingBarBGM.Selector};
    // The group starts disabled, and the popup gets it as DefaultSelector.
    group->SetEnabled(false);
    popup.DefaultSelector = group;
    return popup;
}

}  // namespace

MenuScreens::Opener BuildOptions(platform::World&, GameScreen&) {
    return [popup = platform::Ref<PopupOption>()]() mutable {
        // Builds when the reference is empty, so at the first opening; after that the same popup
        // is shown again with its state kept.
        if (!popup) popup = &Build();
        popup->Show();
    };
}

}  // namespace Tamri

/*
 * Builds the guide's pieces in code and registers the builders under the addresses that
 * TutorialManager::Initialize loads. A builder receives a root object, adds the piece's component,
 * creates the children and stores pointers to them in that component. Driver is left unset here;
 * the manager fills it after loading. Register therefore has to run before the manager asks for
 * the addresses. Click listeners capture the component on the same root, so button and component
 * belong to one tree.
 */
#include "tutorial/TutorialPrefabs.h"

#include "app/UiKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialBox.h"
#include "tutorial/TutorialOverlay.h"
#include "tutorial/TutorialStory.h"
#include "tutorial/TutorialSwipe.h"
#include "ui/TypingText.h"

#include <string>

namespace Tamri::TutorialPrefabs {
namespace {

using platform::GameObject;
using platform::ui::Image;
using platform::ui::RectTransform;
using platform::ui::Text;
using platform::ui::TextAnchor;
using namespace UiKit;

// The run's HUD keeps this width; a control highlighted from it keeps its size.
constexpr float kNarrowestWidth = 960.0f;
// Shared by the content and its three places, so the box has the same size wherever it stands.
constexpr glm::vec2 kBoxSize{820, 128};

// Turns the whole object into a button. Without a transition a press does not tint the picture,
// which for the overlay and the story covers the full screen.
platform::ui::Button& WholeButton(GameObject& object) {
    auto* button = object.AddComponent<platform::ui::Button>();
    button->SetTransition(platform::ui::Transition::None);
    return *button;
}

void BuildCanvas(GameObject& root) {
    auto* canvas = root.AddComponent<platform::ui::Canvas>();
    canvas->SetSortingOrder(kCanvasSortingOrder);
    canvas->SetMinimumWidth(kNarrowestWidth);
}

// A canvas of its own, since sorting order belongs to the canvas: arrow, swipe and overlay are
// placed by this one value, apart from the box and story.
void BuildHighlightCanvas(GameObject& root) {
    auto* canvas = root.AddComponent<platform::ui::Canvas>();
    canvas->SetSortingOrder(kHighlightSortingOrder);
    canvas->SetMinimumWidth(kNarrowestWidth);
}

// The box's three places: the top and bottom keep clear of the HUD's bars.
RectTransform& Location(GameObject& root, const char* name, glm::vec2 anchor, glm::vec2 position) {
    RectTransform& place = Box(root, name, anchor, {0.5f, 0.5f}, position, kBoxSize);
    return place;
}

void BuildBox(GameObject& root) {
    auto& box = *root.AddComponent<TutorialBox>();
    platform::ui::RectTransformOf(root).Stretch();
    RectTransform& overlay = Fill(root, "Overlay");
    Picture(overlay, "UI_White").SetColor({0.05f, 0.03f, 0.02f, 0.45f});
    // Takes taps but has no button, so a tap beside the content ends here instead of reaching what
    // lies below.
    overlay.GetGameObject().GetComponent<Image>()->SetRaycastTarget(true);
    // The positions are those of the centres. With a height of 128, Top at -88 leaves 88 - 64 = 24
    // units to the upper edge, and Bottom at 172 leaves 108 to the lower one.
    box.Location = {&Location(root, "Center", {0.5f, 0.5f}, {0, 0}),
                    &Location(root, "Top", {0.5f, 1.0f}, {0, -88}),
                    &Location(root, "Bottom", {0.5f, 0.0f}, {0, 172})};
    RectTransform& content = Centred(root, "Content", {0, 0}, kBoxSize);
    Sliced(content, "UI_Panel", 48).SetRaycastTarget(true);
    Picture(Box(content.GetGameObject(), "Guide", {0, 0.5f}, {0.5f, 0.5f}, {62, 6}, {84, 84}), "UI_Star");
    // Measured from the content's centre the text spans -280 to 380. The guide's picture ends at
    // -306, which leaves 26 units between them.
    Text& text = Label(Box(content.GetGameObject(), "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 8}, {660, 90}), "", 27,
                       TextAnchor::MiddleLeft, kInk);
    text.SetWrap(true);
    // A longer hint (some languages say it at more length) shrinks a little rather than losing its last line.
    text.SetBestFit(true);
    // The upper end equals the label's own size, so a text that fits stays at 27 and a longer one
    // goes down to 20 at the least.
    text.SetBestFitRange(20, 27);
    Text& next = Label(Box(content.GetGameObject(), "NextText", {1, 0}, {1, 0}, {-40, 12}, {320, 28}), "", 18,
                       TextAnchor::MiddleRight, {0.62f, 0.36f, 0.12f, 1.0f});
    auto& button = WholeButton(content.GetGameObject());
    // The listener is on a child of the object that carries box, so the captured reference stays
    // good as long as the button is there.
    button.OnClick().AddPersistentListener([&box] { box.OnClickBox(); });
    box.BoxRect = &content;
    box.Text = &text;
    // Types into the same label that box.Text points to, at the pace TutorialBox sets, so the two
    // must stay one object.
    box.Typing = text.GetGameObject().AddComponent<TypingText>();
    box.Typing->Text = &text;
    box.Typing->SecondPerLetter = TutorialBox::LETTER_SECONDS;
    box.NextText = &next;
    box.Button = &button;
    box.Overlay = &overlay.GetGameObject();
    box.Content = &content.GetGameObject();
    box.ButtonList = {&button};
    box.Animator = root.AddComponent<platform::anim::Animator>();
    // The guide speaks over a paused run too.
    box.Animator->SetUpdateMode(platform::anim::AnimatorUpdateMode::UnscaledTime);
    box.Animator->SetController(platform::anim::AnimatorController::Load(platform::AssetSource::Default(), "anim/Popup"));
}

// Three pages: the dishes of the two stands, the guests who order them, the restaurant that is now yours.
void BuildStory(GameObject& root) {
    auto& story = *root.AddComponent<TutorialStory>();
    platform::ui::RectTransformOf(root).Stretch();
    Picture(Fill(root, "Back"), "UI_White").SetColor({0.16f, 0.10f, 0.07f, 0.96f});
    // The order here is the order of the story. A page's index also gives its object name and its
    // caption key, so moving a page means moving its translated caption too.
    const std::vector<std::vector<std::pair<const char*, glm::vec2>>> pages = {
        {{"NasiGoreng_Sprite", {-300, 60}}, {"SatePadang_Sprite", {-100, 60}}, {"Hamburger_Sprite", {100, 60}},
         {"Pizza_Sprite", {300, 60}}},
        {{"Achievement_TeenBoy", {-300, 60}}, {"Achievement_Couple", {-100, 60}},
         {"Achievement_SmallFamily", {100, 60}}, {"Achievement_Family", {300, 60}}},
        {{"UI_Logo", {0, 80}}},
    };
    for (size_t p = 0; p < pages.size(); ++p) {
        TutorialStory::PartStory part;
        GameObject& page = Fill(root, "Part" + std::to_string(p)).GetGameObject();
        for (const auto& [sprite, at] : pages[p]) {
            // Made a string first because sprite is a char pointer, and == on two pointers would
            // compare addresses. The logo gets a wide frame; the others are 170 squares set 200
            // apart, which leaves gaps of 30.
            const glm::vec2 size = std::string(sprite) == "UI_Logo" ? glm::vec2{520, 260} : glm::vec2{170, 170};
            Image& image = Picture(Centred(page, sprite, at, size), sprite);
            // The frame is then a limit and not a shape: a sprite that is not square is fitted
            // into it without being stretched.
            image.SetPreserveAspect(true);
            part.Images.push_back(&image);
        }
        Text& caption = Label(Centred(page, "Caption", {0, -120}, {900, 90}), "", 32, TextAnchor::MiddleCenter, kCream);
        caption.SetWrap(true);
        // Caption keys count from 1 and pages from 0: Part0 takes its text from Tutorial/Story/1.
        Localize(caption, "Tutorial/Story/" + std::to_string(p + 1));
        part.Caption = &caption;
        // Moving the part is harmless to its pointers: they refer to the components, which stay
        // where they are.
        story.Stories.push_back(std::move(part));
    }
    RectTransform& button = Fill(root, "NextStoryButton");
    // Fully clear, so the pages show through; as a raycast target it still catches a tap anywhere
    // on the screen, and that tap turns the page.
    Picture(button, "UI_White").SetColor({0, 0, 0, 0});
    button.GetGameObject().GetComponent<Image>()->SetRaycastTarget(true);
    auto& next = WholeButton(button.GetGameObject());
    next.OnClick().AddPersistentListener([&story] { story.NextStory(); });
    story.NextStoryButton = &next;
    story.ContinueText = &Label(Box(root, "ContinueText", {0.5f, 0}, {0.5f, 0}, {0, 60}, {600, 40}), "", 24,
                                TextAnchor::MiddleCenter, kGold);
    // The story starts inactive, as do the arrow, the swipe and the overlay; the box's builder
    // leaves its root as it is.
    root.SetActive(false);
}

void BuildArrow(GameObject& root) {
    auto& arrow = *root.AddComponent<TutorialArrow>();
    RectTransform& rect = platform::ui::RectTransformOf(root);
    rect.SetSize({80, 80});
    // The picture is a child so that it can be turned on its own while the root keeps its upright
    // axes.
    RectTransform& picture = Centred(root, "Picture", {0, 0}, {80, 80});
    Image& image = Picture(picture, "UI_ArrowRight");
    image.SetColor(kGold);
    // The arrow may lie over the control it points at, and a tap has to pass through it to that
    // control.
    image.SetRaycastTarget(false);
    // The picture points right; the arrow at rest points down at its target.
    picture.GetTransform().SetLocalEulerAngles({0, 0, -90});
    arrow.Rect = &rect;
    arrow.Picture = &picture;
    root.SetActive(false);
}

void BuildSwipe(GameObject& root) {
    auto& swipe = *root.AddComponent<TutorialSwipe>();
    RectTransform& rect = platform::ui::RectTransformOf(root);
    // The root has no extent and serves as a point: both children are centred on it and go where
    // it goes.
    rect.SetSize({0, 0});
    RectTransform& hand = Centred(root, "SwipeArmature", {0, 0}, {120, 120});
    // The hand must not catch the touch it is demonstrating.
    Picture(hand, "UI_Hand").SetRaycastTarget(false);
    RectTransform& remote = Centred(root, "RemoteArmature", {0, 0}, {150, 150});
    Picture(remote, "UI_Circle").SetColor({0.16f, 0.10f, 0.07f, 0.85f});
    // A child of the circle, so showing, hiding or moving the circle takes the key with it.
    RectTransform& key = Centred(remote.GetGameObject(), "Key", {0, 0}, {90, 90});
    Picture(key, "UI_ArrowRight").SetColor(kGold);
    swipe.SwipeArmature = &hand;
    swipe.RemoteArmature = &remote;
    swipe.RemoteKey = &key;
    root.SetActive(false);
}

void BuildOverlay(GameObject& root) {
    auto& overlay = *root.AddComponent<TutorialOverlay>();
    RectTransform& rect = platform::ui::RectTransformOf(root);
    rect.Stretch();
    Image& image = Picture(rect, "UI_White");
    // The dark colour is the one seen when Show dims the screen; Show sets the alpha, 0 or
    // DIM_ALPHA, so the 0 here is just the state before that.
    image.SetColor({0.05f, 0.03f, 0.02f, 0.0f});
    // Needed even while the picture is clear: without it taps would go through to the game below
    // and OnClickOverlay would not run.
    image.SetRaycastTarget(true);
    WholeButton(root).OnClick().AddPersistentListener([&overlay] { overlay.OnClickOverlay(); });
    overlay.Image = &image;
    root.SetActive(false);
}

void RegisterMissing(const char* address, platform::Prefab::Builder builder) {
    // An address already registered keeps its builder, so calling Register again changes nothing
    // and a builder registered earlier elsewhere has precedence.
    if (!platform::Prefab::IsRegistered(address)) platform::Prefab::Register(address, std::move(builder));
}

}  // namespace

void Register() {
    RegisterMissing(kCanvas, BuildCanvas);
    RegisterMissing(kHighlightCanvas, BuildHighlightCanvas);
    RegisterMissing(kBox, BuildBox);
    RegisterMissing(kStory, BuildStory);
    RegisterMissing(kArrow, BuildArrow);
    RegisterMissing(kSwipe, BuildSwipe);
    RegisterMissing(kOverlay, BuildOverlay);
}

}  // namespace Tamri::TutorialPrefabs

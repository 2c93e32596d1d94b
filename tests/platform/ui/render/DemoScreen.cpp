/*
 * Builds a sampler of interface elements as a tree of objects under one canvas. Small helpers
 * stack on one another: a plain rectangle comes first, then pictures, panels, labels and buttons
 * made from it, and three column functions use these to fill one panel each. Build puts the panels
 * side by side and hands back the root. Positions are offsets from the parent's centre with y
 * upwards unless the anchors are changed, so a column has 190 units to each side and 280 up and
 * down. Object names matter, because the render test finds elements by paths made of them.
 */
#include "platform/ui/render/DemoScreen.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLinks.h"
#include "platform/ui/Toggle.h"

#include <string>

namespace platform::ui {
namespace {

const glm::vec4 kInk{0.30f, 0.20f, 0.14f, 1.0f};
const glm::vec4 kCaption{0.55f, 0.38f, 0.26f, 1.0f};
const glm::vec4 kWhite{1.0f};

RectTransform& Box(GameObject* parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform& rect = RectTransformOf(*object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// A sprite with its 9-slice border, as the sprite sheet describes it.
std::shared_ptr<Sprite> Sliced(const char* address, float border) {
    auto sprite = Sprite::Find(address);
    // An address that finds no sprite gives a null pointer, which is passed on as it is; the one
    // width serves all four sides of the border.
    if (sprite) sprite->SetBorder(glm::vec4(border));
    return sprite;
}

Image& Picture(GameObject* parent, const std::string& name, const char* address, glm::vec2 position, glm::vec2 size) {
    Image& image = *Box(parent, name, position, size).GetGameObject().AddComponent<Image>();
    image.SetSprite(address);
    return image;
}

Image& Panel(GameObject* parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    Image& panel = *Box(parent, name, position, size).GetGameObject().AddComponent<Image>();
    panel.SetSprite(Sliced("UI_Panel", 48));
    panel.SetType(ImageType::Sliced);
    return panel;
}

Text& Label(GameObject* parent, const std::string& name, const std::string& text, const char* font, float size,
            glm::vec2 position, glm::vec2 box, TextAnchor alignment = TextAnchor::MiddleCenter, glm::vec4 color = kInk) {
    Text& label = *Box(parent, name, position, box).GetGameObject().AddComponent<Text>();
    label.SetFont(font);
    label.SetFontSize(size);
    label.SetText(text);
    label.SetAlignment(alignment);
    label.SetColor(color);
    // Text lets the pointer through to the element under it, so a button is hit even where its
    // label lies. Text that must take the pointer itself has to turn this back on.
    label.SetRaycastTarget(false);
    return label;
}

Text& Caption(GameObject* parent, const std::string& text, glm::vec2 position) {
    return Label(parent, "Caption", text, "Calibri", 17, position, {330, 22}, TextAnchor::MiddleLeft, kCaption);
}

Button& MakeButton(GameObject* parent, const std::string& name, const std::string& text, glm::vec2 position,
                   const char* sprite) {
    RectTransform& rect = Box(parent, name, position, {200, 64});
    Image& look = *rect.GetGameObject().AddComponent<Image>();
    look.SetSprite(Sliced(sprite, 40));
    look.SetType(ImageType::Sliced);
    Label(&rect.GetGameObject(), "Label", text, "RifficFree", 26, {0, 2}, {190, 56}, TextAnchor::MiddleCenter, kWhite);
    return *rect.GetGameObject().AddComponent<Button>();
}

void Buttons(GameObject* column) {
    Label(column, "Title", "Controls", "RifficFree", 30, {0, 240}, {330, 40});
    Caption(column, "Button, pressed, disabled", {0, 200});
    MakeButton(column, "PlayButton", "Play", {-60, 160}, "UI_Button");
    // Nothing here holds this button down: it shows its pressed look only while a pointer presses
    // it, as the render test does before it reads the picture.
    MakeButton(column, DemoScreen::kPressedButton, "Pressed", {-60, 88}, "UI_Button");
    Button& locked = MakeButton(column, "LockedButton", "Locked", {-60, 16}, "UI_Button");
    // Only the second sprite of the state is given, the grey look for a button that cannot be
    // used. It shows through the SpriteSwap transition once the button is made non-interactable.
    locked.SetSpriteState({nullptr, Sliced("UI_ButtonGrey", 40)});
    locked.SetTransition(Transition::SpriteSwap);
    locked.SetInteractable(false);
    Picture(column, "Pause", "UI_Pause", {110, 160}, {64, 64});
    Picture(column, "Close", "UI_Close", {110, 88}, {64, 64});
    Picture(column, "Check", "UI_Check", {110, 16}, {64, 64});

    Caption(column, "Toggle on and off", {0, -40});
    const char* names[2] = {"Music", "Sound"};
    for (int i = 0; i < 2; ++i) {
        // The pairs are centred on x = -85 and x = 85. For the first, the switch spans -157 to -73
        // and its label box starts at -63, a gap of 10.
        const float x = -85.0f + 170.0f * static_cast<float>(i);
        RectTransform& rect = Box(column, std::string(names[i]) + "Toggle", {x - 30, -80}, {84, 42});
        rect.GetGameObject().AddComponent<Image>()->SetSprite("UI_Toggle_Off");
        Image& on = Picture(&rect.GetGameObject(), "On", "UI_Toggle_On", {0, 0}, {84, 42});
        // The "On" picture covers the whole switch, so it must let the pointer through to the
        // toggle's own image beneath it.
        on.SetRaycastTarget(false);
        Toggle& toggle = *rect.GetGameObject().AddComponent<Toggle>();
        toggle.SetGraphic(&on);
        toggle.SetIsOnWithoutNotify(i == 0);
        Label(column, std::string(names[i]) + "Label", names[i], "Arial", 20, {x + 62, -80}, {80, 30},
              TextAnchor::MiddleLeft);
    }

    Caption(column, "Slider", {0, -130});
    RectTransform& sliderRect = Box(column, "Slider", {-20, -168}, {260, 26});
    Image& back = *sliderRect.GetGameObject().AddComponent<Image>();
    back.SetSprite(Sliced("UI_BarBack", 16));
    back.SetType(ImageType::Sliced);
    RectTransform& fillArea = Box(&sliderRect.GetGameObject(), "FillArea", {0, 0}, {0, 0});
    fillArea.Stretch();
    // On a stretched rectangle the size is added to the parent's, so -8 leaves a rim of 4 on each
    // side: 260 x 26 becomes 252 x 18.
    fillArea.SetSizeDelta({-8, -8});
    RectTransform& fill = Box(&fillArea.GetGameObject(), "Fill", {0, 0}, {0, 0});
    Image& fillImage = *fill.GetGameObject().AddComponent<Image>();
    fillImage.SetSprite(Sliced("UI_BarFill", 16));
    fillImage.SetType(ImageType::Sliced);
    fillImage.SetColor({0.96f, 0.55f, 0.22f, 1.0f});
    RectTransform& handleArea = Box(&sliderRect.GetGameObject(), "HandleArea", {0, 0}, {0, 0});
    handleArea.Stretch();
    // The handle's centre travels 240 units, 10 short of the track at each end. At 0.6 it stands
    // 144 along that way, 24 to the right of the slider's centre.
    handleArea.SetSizeDelta({-20, 0});
    RectTransform& handle = Box(&handleArea.GetGameObject(), "Handle", {0, 0}, {40, 0});
    handle.GetGameObject().AddComponent<Image>()->SetSprite("UI_SliderKnob");
    Slider& slider = *sliderRect.GetGameObject().AddComponent<Slider>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetValueWithoutNotify(0.6f);
    // The sizes are set after the slider has taken both rectangles. They add to the span between
    // the anchors: zero makes the fill exactly its share of the area, and 14 more than the track's
    // 26 makes the handle 40 high, as wide as it is.
    fill.SetSizeDelta({0, 0});
    handle.SetSizeDelta({40, 14});
    // This is fixed text, not tied to the slider, so it has to be changed together with the
    // starting value of 0.6.
    Label(column, "SliderValue", "60", "RifficFree", 22, {135, -168}, {50, 30});
}

void Texts(GameObject* column) {
    Label(column, "Title", "Text and fills", "RifficFree", 30, {0, 240}, {330, 40});
    Caption(column, "Wrapped rich text with a link", {0, 200});
    Text& body = Label(column, "Body",
                       "Serve <color=#E8613CFF>every</color> customer before their patience runs out, and "
                       "<color=#2E9E5BFF>earn coins</color>. Read the <link=\"policy\"><color=#2A7FD4FF>privacy "
                       "policy</color></link>.",
                       "Calibri", 22, {0, 140}, {320, 100}, TextAnchor::UpperLeft);
    // Label switched the pointer off for this text; the link inside it can be hit only with it on
    // again.
    body.SetRaycastTarget(true);
    body.GetGameObject().AddComponent<TextLinks>();

    Caption(column, "Best fit (up to 35)", {0, 78});
    Image& fitBox = Panel(column, "FitBox", {0, 33}, {320, 68});
    fitBox.SetColor({1.0f, 0.93f, 0.80f, 1.0f});
    Text& fit = Label(&fitBox.GetGameObject(), "Question", "Do you really want to leave the restaurant?",
                      "RifficFree", 35, {0, 0}, {260, 46});
    fit.SetBestFit(true);
    fit.SetBestFitRange(10, 35);

    Caption(column, "Horizontal layout group", {0, -14});
    RectTransform& row = Box(column, "Lives", {0, -50}, {320, 48});
    auto& group = *row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(6);
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    // Without forced expansion the hearts stay together in the middle: five of 44 and four gaps of
    // 6 take 244 of the 320 units, leaving 38 at each end.
    group.SetChildForceExpand(false, false);
    for (int i = 0; i < 5; ++i) Picture(&row.GetGameObject(), "Heart", i < 3 ? "UI_Heart" : "UI_HeartEmpty", {0, 0}, {44, 44});

    Caption(column, "Filled: horizontal 65 %, radial 70 %", {0, -96});
    Image& barBack = Picture(column, "BarBack", "UI_BarBack", {-60, -136}, {200, 30});
    barBack.SetSprite(Sliced("UI_BarBack", 16));
    barBack.SetType(ImageType::Sliced);
    // The bar sits 6 units inside its back on every side. At 0.65 the fill covers 122.2 of 188
    // units and ends 28.2 right of the centre, between the points at 60 % and 70 % that the render
    // test reads.
    Image& bar = Picture(&barBack.GetGameObject(), "BarFill", "UI_White", {0, 0}, {188, 18});
    bar.SetColor({0.35f, 0.78f, 0.45f, 1.0f});
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0.65f);

    Image& dim = Picture(column, "CoinBack", "Icon_TamriCoin", {115, -136}, {80, 80});
    dim.SetColor({0.3f, 0.3f, 0.3f, 0.45f});
    // The full coin lies exactly over the dimmed one and must be created after it to be drawn on
    // top. At 0.7 it covers 252 degrees clockwise from the top, so the dimmed copy shows through
    // only in the upper left.
    Image& coin = Picture(column, "CoinFill", "Icon_TamriCoin", {115, -136}, {80, 80});
    coin.SetType(ImageType::Filled);
    coin.SetFillMethod(FillMethod::Radial360);
    coin.SetFillOrigin(FillOrigin::Top);
    coin.SetFillAmount(0.7f);
}

void List(GameObject* column) {
    Label(column, "Title", "Scroll view", "RifficFree", 30, {0, 240}, {330, 40});
    Caption(column, "Masked viewport, vertical layout, scrollbar", {0, 200});
    RectTransform& view = Box(column, "ScrollView", {-12, -20}, {290, 420});
    Image& viewImage = *view.GetGameObject().AddComponent<Image>();
    viewImage.SetSprite(Sliced("UI_PanelDark", 48));
    viewImage.SetType(ImageType::Sliced);
    // The rows are clipped inside the dark frame, by a mask that is not itself drawn.
    RectTransform& viewport = Box(&view.GetGameObject(), "Viewport", {0, 0}, {0, 0});
    viewport.Stretch();
    viewport.SetSizeDelta({-20, -20});
    viewport.GetGameObject().AddComponent<Image>();
    viewport.GetGameObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
    RectTransform& content = Box(&viewport.GetGameObject(), "Content", {0, 0}, {0, 0});
    // Anchored along the viewport's top edge with its pivot there too, the content takes the
    // viewport's width and grows downwards, so the first row starts at the top.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 10});
    auto& rows = *content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    rows.SetPadding({10, 10, 10, 10});
    rows.SetSpacing(8);
    rows.SetChildControlSize(true, false);
    rows.SetChildForceExpand(true, false);
    // The fitter replaces the starting height of 10 with what the rows need: nine of 72, eight
    // gaps of 8 and 20 of padding make 732. The viewport is 400 high, so 332 units are left to
    // scroll.
    content.GetGameObject().AddComponent<ContentSizeFitter>()->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    const char* medals[] = {"Achievement_Customers", "Achievement_TeenBoy",       "Achievement_Couple",
                            "Achievement_Family",    "Achievement_ThrowFood",     "Achievement_WesternFood",
                            "Achievement_Combo",     "Achievement_DoubleReward",  "Achievement_Freeze"};
    const char* titles[] = {"Serve 50 customers", "Serve 10 teen boys", "Serve 8 couples",
                            "Serve 5 families",   "Throw 3 plates",     "Serve 20 burgers",
                            "Reach a 5 combo",    "Double a reward",    "Freeze 3 times"};
    // Medals and titles are paired by index, so a new row needs an entry in both arrays and a
    // higher bound here.
    for (int i = 0; i < 9; ++i) {
        // The width of 0 is only a start, since the layout group sets it; the height of 72 is kept
        // because the group does not control heights.
        Image& rowImage = Panel(&content.GetGameObject(), "Row", {0, 0}, {0, 72});
        GameObject* r = &rowImage.GetGameObject();
        Picture(r, "Medal", medals[i], {0, 0}, {60, 60}).GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
        // The position now counts from the row's left edge, so the 60 wide medal spans 10 to 70.
        r->Find("Medal")->GetComponent<RectTransform>()->SetAnchoredPosition({40, 0});
        Text& title = Label(r, "Title", titles[i], "Arial", 18, {0, 0}, {0, 0}, TextAnchor::MiddleLeft);
        RectTransform& titleRect = title.GetRectTransform();
        titleRect.SetAnchors({0, 0}, {1, 1});
        // In a row 250 wide this leaves 154 units for the title; the shift of 40 puts them from 88
        // to 242, clear of the medal.
        titleRect.SetSizeDelta({-96, 0});
        titleRect.SetAnchoredPosition({40, 0});
    }
    RectTransform& barRect = Box(column, "Scrollbar", {148, -20}, {18, 420});
    Image& track = *barRect.GetGameObject().AddComponent<Image>();
    track.SetSprite(Sliced("UI_BarBack", 8));
    track.SetType(ImageType::Sliced);
    RectTransform& area = Box(&barRect.GetGameObject(), "SlidingArea", {0, 0}, {0, 0});
    area.Stretch();
    area.SetSizeDelta({-4, -4});
    RectTransform& handle = Box(&area.GetGameObject(), "Handle", {0, 0}, {0, 0});
    Image& handleImage = *handle.GetGameObject().AddComponent<Image>();
    handleImage.SetSprite(Sliced("UI_BarFill", 7));
    handleImage.SetType(ImageType::Sliced);
    handleImage.SetColor({0.96f, 0.55f, 0.22f, 1.0f});
    Scrollbar& bar = *barRect.GetGameObject().AddComponent<Scrollbar>();
    // The bar runs upwards to match the scroll view, whose vertical position is 1 at the top of
    // the list.
    bar.SetDirection(ScrollbarDirection::BottomToTop);
    bar.SetHandleRect(&handle);
    handle.SetSizeDelta({0, 0});
    ScrollRect& scroll = *view.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);
    scroll.SetVerticalScrollbar(&bar);
}

}  // namespace

GameObject* DemoScreen::Build() {
    GameObject* root = GameObject::Create("DemoCanvas");
    root->AddComponent<Canvas>();
    // Created first, the background is drawn behind everything else on the canvas.
    Image& background = Picture(root, "Background", "UI_SplashBackground", {0, 0}, {0, 0});
    background.GetRectTransform().Stretch();
    Label(root, "Heading", "Plate Sprint interface", "RifficFree", 40, {0, 320}, {900, 60}, TextAnchor::MiddleCenter,
          {0.62f, 0.27f, 0.12f, 1.0f});
    // Panels 380 wide at a spacing of 415 leave gaps of 35, and the same margin at both edges of a
    // 1280 wide screen.
    Buttons(&Panel(root, "ControlsPanel", {-415, -30}, {380, 560}).GetGameObject());
    Texts(&Panel(root, "TextPanel", {0, -30}, {380, 560}).GetGameObject());
    List(&Panel(root, "ListPanel", {415, -30}, {380, 560}).GetGameObject());
    return root;
}

}  // namespace platform::ui

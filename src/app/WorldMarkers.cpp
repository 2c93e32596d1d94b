/*
 * Turns the state of a running restaurant's pooled objects into canvas pictures, redone from
 * scratch each frame. LateUpdate first fixes the camera projection, the canvas size and the areas
 * to keep clear, and the Show methods for the five kinds then rely on these. Each Show method
 * resets its layer's count with Begin, takes one marker per visible pooled object, fills it in,
 * and hides the leftovers with HideRest. Markers are handed out by position in the pool's list and
 * are not tied to an object, so a marker may show something else next frame. What must follow the
 * object itself, the shift the layout gave it, is therefore kept by owner in placed_ and
 * placedBefore_.
 */
#include "app/WorldMarkers.h"

#include "app/GameScreen.h"
#include "data/Helper.h"
#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "run/Blueprint.h"
#include "run/CustomerEmoticon.h"
#include "run/FoodBalloon.h"
#include "run/FoodStandController.h"
#include "run/FoodStandModel.h"
#include "run/GroupBar.h"
#include "run/Poolers.h"
#include "run/Restaurant.h"
#include "run/ScoreText.h"
#include "run/Table.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace Tamri {
namespace {

using platform::GameObject;
using platform::ui::Image;
using platform::ui::ImageType;
using platform::ui::RectTransform;
using platform::ui::Sprite;
using platform::ui::Text;
using platform::ui::TextAnchor;
using Marker = WorldMarkers::Marker;
using Layer = WorldMarkers::Layer;

constexpr glm::vec4 kScoreGold{1.0f, 0.86f, 0.25f, 1.0f};
// The alpha here is also the factor by which SetAlpha weakens the shadow while a score fades.
constexpr glm::vec4 kShadow{0.27f, 0.14f, 0.06f, 0.85f};
constexpr float kScorePillHeight = 54.0f;
// Added to the number's width as a whole, so each side of the centred pill gets half of it.
constexpr float kScorePillPadding = 30.0f;
constexpr float kBarWidth = 66.0f;
constexpr float kBarRim = 4.0f;
constexpr float kBalloonSize = 66.0f;
// Where the tail's tip is in the balloon picture.
constexpr glm::vec2 kBalloonTail{0.27f, 0.04f};

RectTransform& Box(GameObject& parent, const char* name, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
    RectTransform& rect = platform::ui::RectTransformOf(*GameObject::Create(name, &parent));
    rect.SetSizeDelta(size);
    rect.SetPivot(pivot);
    return rect;
}

Image& Picture(GameObject& parent, const char* name, glm::vec2 size, glm::vec2 position = {0, 0}) {
    RectTransform& rect = Box(parent, name, size);
    rect.SetAnchoredPosition(position);
    Image& image = *rect.GetGameObject().AddComponent<Image>();
    image.SetRaycastTarget(false);
    return image;
}

// A picture that isn't found comes back as null, without a border being set.
std::shared_ptr<Sprite> Sliced(const char* address, float border) {
    auto sprite = Sprite::Find(address);
    if (sprite) sprite->SetBorder(glm::vec4(border));
    return sprite;
}

Text& Label(GameObject& parent, const char* name, float size, glm::vec4 color, glm::vec2 offset) {
    RectTransform& rect = Box(parent, name, {220, 60});
    rect.SetAnchoredPosition(offset);
    Text& text = *rect.GetGameObject().AddComponent<Text>();
    text.SetFont("RifficFree");
    text.SetFontSize(size);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetWrap(false);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

// The pivot is the middle of the lower edge, so the bar stands on top of the point it is placed
// at.
Marker MakeBar(GameObject& root) {
    Marker marker;
    marker.Rect = &Box(root, "Bar", {kBarWidth, 20}, {0.5f, 0.0f});
    Image& back = *marker.Rect->GetGameObject().AddComponent<Image>();
    back.SetSprite(Sliced("UI_BarBack", 16));
    back.SetType(ImageType::Sliced);
    back.SetRaycastTarget(false);
    // The fill grows from the left inside a dark rim; its width is the patience left.
    RectTransform& fill =
        Box(marker.Rect->GetGameObject(), "Fill", {kBarWidth - 2 * kBarRim, 20 - 2 * kBarRim}, {0.0f, 0.5f});
    // Both anchors are the same point on the left edge, so the fill's width doesn't depend on the
    // back's, and ShowBars can set it directly. Full, it is 66 - 2 * 4 = 58 wide and 12 high.
    fill.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    fill.SetAnchoredPosition({kBarRim, 0});
    marker.Picture = fill.GetGameObject().AddComponent<Image>();
    marker.Picture->SetSprite(Sliced("UI_BarFill", 16));
    marker.Picture->SetType(ImageType::Sliced);
    marker.Picture->SetRaycastTarget(false);
    return marker;
}

// The balloon's tail points at the customer's head; the dish sits in its body.
Marker MakeBalloon(GameObject& root) {
    Marker marker;
    // With the pivot on the tail's tip, the anchored position is where the tip goes: about 18
    // units from the left edge and 3 above the lower one.
    marker.Rect = &Box(root, "Balloon", {kBalloonSize, kBalloonSize}, kBalloonTail);
    marker.Back = &Picture(marker.Rect->GetGameObject(), "Back", {kBalloonSize, kBalloonSize});
    marker.Back->SetSprite("UI_Balloon");
    marker.Picture = &Picture(marker.Rect->GetGameObject(), "Dish", {44, 44}, {0, 5});
    return marker;
}

// A balloon leans away from its table's middle, the picture mirrored for the
// left side, so that the balloons of a table spread out and leave the middle
// to the patience bar.
void Lean(Marker& marker, bool left) {
    const int side = left ? -1 : 1;
    // A new marker has Side 1, which matches the pivot MakeBalloon gives it, so only a change of
    // side needs work.
    if (marker.Side == side) return;
    marker.Side = side;
    // Mirroring moves the tip from 0.27 to 0.73 of the width, and the pivot has to move with it or
    // the tail would point beside the customer.
    marker.Rect->SetPivot({left ? 1.0f - kBalloonTail.x : kBalloonTail.x, kBalloonTail.y});
    // Only the back is flipped; scaling the whole marker would mirror the dish too.
    marker.Back->GetTransform().SetLocalScale({static_cast<float>(side), 1.0f, 1.0f});
}

Marker MakeFace(GameObject& root) {
    Marker marker;
    marker.Rect = &Box(root, "Face", {52, 52});
    marker.Picture = marker.Rect->GetGameObject().AddComponent<Image>();
    marker.Picture->SetRaycastTarget(false);
    return marker;
}

// The gold number sits on a dark pill: on the cream floor a bare light number vanishes.
Marker MakeScore(GameObject& root) {
    Marker marker;
    marker.Rect = &Box(root, "Score", {220, 60});
    marker.Back = &Picture(marker.Rect->GetGameObject(), "Pill", {120, kScorePillHeight}, {0, 1});
    marker.Back->SetSprite(Sliced("UI_PanelDark", 24));
    marker.Back->SetType(ImageType::Sliced);
    marker.Shadow = &Label(marker.Rect->GetGameObject(), "Shadow", 40, kShadow, {2, -3});
    marker.Label = &Label(marker.Rect->GetGameObject(), "Number", 40, kScoreGold, {0, 0});
    return marker;
}

Marker MakeBlueprint(GameObject& root) {
    Marker marker;
    marker.Rect = &Box(root, "Blueprint", {76, 76});
    marker.Picture = marker.Rect->GetGameObject().AddComponent<Image>();
    marker.Picture->SetRaycastTarget(false);
    return marker;
}

// Where a marker placed at a point covers the canvas (anchored at the centre, unscaled).
MarkerLayout::Box BoxAt(const RectTransform& rect, glm::vec2 position) {
    // The pivot decides how the size spreads around the position. A 66 by 20 bar with pivot (0.5,
    // 0) at (100, 50) covers (67, 50) to (133, 70).
    const glm::vec2 size = rect.SizeDelta();
    const glm::vec2 min = position - rect.Pivot() * size;
    return {min, min + size};
}

// What an object's mesh covers on the canvas: the box around its bounds' corners.
template <class ToCanvas>
MarkerLayout::Box ScreenBox(const platform::Transform& transform, const platform::Mesh& mesh, ToCanvas toCanvas) {
    const glm::vec3 low = mesh.BoundsMin();
    const glm::vec3 high = mesh.BoundsMax();
    // The box starts inside out, so the first corner sets both its ends.
    MarkerLayout::Box box{glm::vec2(std::numeric_limits<float>::max()),
                          glm::vec2(std::numeric_limits<float>::lowest())};
    // The three bits of corner pick low or high for x, y and z: corner 5, binary 101, is high x,
    // low y, high z. All eight are needed, since after turning and projecting, any of them can be
    // the outermost.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                              (corner & 4) ? high.z : low.z);
        const glm::vec2 point = toCanvas(transform.TransformPoint(local));
        box.Min = glm::min(box.Min, point);
        box.Max = glm::max(box.Max, point);
    }
    return box;
}

// Keeps last frame's count for HideRest, which has to be called with it once the layer's markers
// are taken.
void Begin(Layer& layer, size_t& before) {
    before = layer.Used;
    layer.Used = 0;
}

// Only markers shown last frame and not taken again need hiding: with 5 before and 3 now, those at
// index 3 and 4. When as many or more are in use, the loop does nothing.
void HideRest(Layer& layer, size_t before) {
    for (size_t i = layer.Used; i < before; ++i) layer.Markers[i].Rect->GetGameObject().SetActive(false);
}

// Each picture is looked up once per layer (by spriteKey) and kept: a warm run builds no address for it.
template <class Address>
void ShowPicture(Layer& layer, Marker& marker, int picture, int spriteKey, Address address) {
    // picture is what the marker compares to see a change, while spriteKey is the slot of the
    // sprite in the layer. They may differ, as for faces, where several emoticon values can share
    // a sprite. spriteKey indexes a vector and so must not be negative.
    if (marker.Shown == picture) return;
    // Noted before the lookup, so that a missing picture is reported once per change and not on
    // every frame.
    marker.Shown = picture;
    const auto slot = static_cast<size_t>(spriteKey);
    if (slot >= layer.Pictures.size()) layer.Pictures.resize(slot + 1);
    // A failed lookup leaves the slot null, so the next marker that changes to this picture tries
    // again.
    if (!layer.Pictures[slot]) layer.Pictures[slot] = Sprite::Find(address());
    if (!layer.Pictures[slot]) {
        marker.Picture->SetSprite(address());  // logs the missing picture, as a lookup by address does
        return;
    }
    marker.Picture->SetSprite(layer.Pictures[slot]);
}

void SetText(Text& text, const std::string& value) {
    if (text.GetText() != value) text.SetText(value);
}

// Parts a kind of marker doesn't have are null and skipped, which lets scores and blueprints share
// this.
void SetAlpha(Marker& marker, float alpha) {
    if (marker.Back) marker.Back->SetAlpha(alpha);
    if (marker.Picture) marker.Picture->SetAlpha(alpha);
    if (marker.Label) marker.Label->SetAlpha(alpha);
    // The shadow keeps its own translucency in proportion: at alpha 0.5 it gets 0.425.
    if (marker.Shadow) marker.Shadow->SetAlpha(alpha * kShadow.a);
}

// Fast at first, slowing to a stop: 0.5 gives 0.75, and 0 and 1 stay as they are.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

// Fully there for most of the transition, then gone by its end.
float FadeOut(float progress, float from) { return progress < from ? 1.0f : (1.0f - progress) / (1.0f - from); }

// An object can be in use by its pool and still be hidden, itself or through a parent; such a one
// takes no marker.
template <class T>
bool Shown(const T* element) {
    return element->GetGameObject().ActiveInHierarchy();
}

}  // namespace

void WorldMarkers::Awake() {
    GameObject& self = GetGameObject();
    const std::pair<Layer*, std::function<Marker(GameObject&)>> layers[] = {
        {&balloons_, MakeBalloon},     {&bars_, MakeBar}, {&faces_, MakeFace}, {&scores_, MakeScore},
        {&blueprints_, MakeBlueprint},
    };
    // Only the roots are made here. The layers stay empty until Take first needs a marker and
    // calls Make.
    for (const auto& [layer, make] : layers) {
        layer->Root = GameObject::Create("Layer", &self);
        platform::ui::RectTransformOf(*layer->Root).Stretch();
        layer->Make = make;
    }
}

void WorldMarkers::LateUpdate() {
    if (!screen_.Restaurant) return;
    // Has to come first: ToCanvas reads the projection and canvas size it stores, and Settle needs
    // the emptied layout with the stands already in it.
    BeginLayout();
    // Bars, balloons and faces go through the layout in this order, so bars get first choice of
    // the free room. Scores and blueprints bypass it and may overlap other markers.
    ShowBars();
    ShowBalloons();
    ShowFaces();
    ShowScores();
    ShowBlueprints();
}

// The stands are kept clear whole: the counter with its ready plates and the
// board with the stand's dish above it.
void WorldMarkers::BeginLayout() {
    const platform::Camera* camera = platform::Camera::Main();
    hasCamera_ = camera != nullptr;
    if (camera) projection_ = camera->CurrentProjection();
    canvasSize_ = Helper::MainCanvasSize();
    const glm::vec2 half = canvasSize_ * 0.5f;
    // Canvas positions are counted from the centre: a canvas of 1920 by 1080 runs from (-960,
    // -540) to (960, 540).
    layout_.Begin({-half, half});
    // Last frame's placements become the ones Settle looks up, and the older list is emptied for
    // this frame. Swapping keeps the storage of both vectors.
    std::swap(placed_, placedBefore_);
    placed_.clear();
    for (const FoodStandController* stand : screen_.Restaurant->FoodStands) {
        if (!stand || !stand->Model) continue;
        const GameObject& look = stand->Model->GetGameObject();
        const auto* renderer = look.GetComponent<platform::MeshRenderer>();
        if (!renderer || !renderer->GetMesh() || !look.ActiveInHierarchy()) continue;
        layout_.KeepClear(
            ScreenBox(look.GetTransform(), *renderer->GetMesh(), [this](const glm::vec3& p) { return ToCanvas(p); }));
    }
}

// The same mapping as Helper::WorldToScreenSpace, with the camera's matrices worked out once a frame.
glm::vec2 WorldMarkers::ToCanvas(const glm::vec3& worldPoint) const {
    // Without a main camera, every point maps to the middle of the viewport, and the stale
    // projection isn't used.
    const glm::vec3 viewport = hasCamera_ ? projection_.WorldToViewportPoint(worldPoint) : glm::vec3(0.5f, 0.5f, 0.0f);
    return Helper::ViewportToCanvasSpace(viewport, canvasSize_);
}

// The reference points into the layer's vector, and a later Take that grows the layer can move its
// markers. Finish with one marker before taking the next.
Marker& WorldMarkers::Take(Layer& layer, size_t poolSize) {
    if (layer.Used == layer.Markers.size()) {
        // As many as the pool holds at once, hidden until taken: a layer grows when its pool does,
        // not at each new most shown at once in the middle of a shift.
        const size_t wanted = std::max(layer.Markers.size() + 1, poolSize);
        // wanted is at least one more than there are, so the index below is valid even if the pool
        // reports fewer. With 4 markers taken and a pool of 10, 6 are made; with a pool of 4, one
        // is.
        layer.Markers.reserve(wanted);
        while (layer.Markers.size() < wanted) {
            layer.Markers.push_back(layer.Make(*layer.Root));
            layer.Markers.back().Rect->GetGameObject().SetActive(false);
        }
    }
    Marker& marker = layer.Markers[layer.Used++];
    GameObject& object = marker.Rect->GetGameObject();
    if (!object.ActiveSelf()) object.SetActive(true);
    return marker;
}

// The marker's pivot and size must be final before this, because BoxAt reads them.
void WorldMarkers::Settle(Marker& marker, const void* owner, glm::vec2 wanted) {
    glm::vec2 previous(0.0f);
    // The old shift counts only if the same owner wants exactly the same spot, so a marker at rest
    // tends to stay put instead of jumping between free places. One whose point has moved starts
    // again from no shift.
    for (const Placed& before : placedBefore_) {
        if (before.Owner == owner && before.Wanted == wanted) previous = before.Move;
    }
    const glm::vec2 move = layout_.Place(BoxAt(*marker.Rect, wanted), previous);
    marker.Rect->SetAnchoredPosition(wanted + move);
    // Stored for each settled marker on each frame, as the lists are swapped and a shift not
    // stored again would be forgotten.
    placed_.push_back({owner, wanted, move});
}

void WorldMarkers::ShowBars() {
    size_t before = 0;
    Begin(bars_, before);
    for (const GroupBar* bar : screen_.Restaurant->GroupBarPooler->GetAllUsedObjects()) {
        if (!Shown(bar)) continue;
        Marker& marker = Take(bars_, screen_.Restaurant->GroupBarPooler->Count());
        Settle(marker, bar, ToCanvas(bar->WorldPosition()));
        // Scales the full inner width of 58: a fill of 0.25 gives 14.5, growing rightwards from
        // the fixed left end.
        marker.Picture->GetRectTransform().SetSizeWithCurrentAnchors(platform::ui::Axis::Horizontal,
                                                                     (kBarWidth - 2 * kBarRim) * bar->FillAmount());
        marker.Picture->SetColor(bar->Color());
    }
    HideRest(bars_, before);
}

// Nearness is measured on the floor, leaving out height, and squared distances are enough to
// compare. On a tie the earlier table wins; with no tables the result is the canvas centre.
glm::vec2 WorldMarkers::NearestTableOnScreen(const glm::vec3& point) const {
    const Table* nearest = nullptr;
    float best = 0;
    for (const Table* table : screen_.Restaurant->Tables) {
        const glm::vec3 offset = table->GetTransform().Position() - point;
        const float distance = offset.x * offset.x + offset.z * offset.z;
        if (!nearest || distance < best) nearest = table, best = distance;
    }
    return nearest ? ToCanvas(nearest->GetTransform().Position()) : glm::vec2(0.0f);
}

void WorldMarkers::ShowBalloons() {
    size_t before = 0;
    Begin(balloons_, before);
    for (const FoodBalloon* balloon : screen_.Restaurant->BallonPooler->GetAllUsedObjects()) {
        if (!Shown(balloon)) continue;
        Marker& marker = Take(balloons_, screen_.Restaurant->BallonPooler->Count());
        const glm::vec2 wanted = ToCanvas(balloon->WorldPosition());
        // A balloon wanted at x 120 beside a table at x 150 leans left. This comes before Settle,
        // since leaning changes the pivot and with it the box to be placed.
        Lean(marker, wanted.x < NearestTableOnScreen(balloon->WorldPosition()).x);
        Settle(marker, balloon, wanted);
        const Enum::Food food = balloon->Food();
        ShowPicture(balloons_, marker, static_cast<int>(food), static_cast<int>(food),
                    [food] { return EnumName(food) + "_Sprite"; });
    }
    HideRest(balloons_, before);
}

void WorldMarkers::ShowFaces() {
    size_t before = 0;
    Begin(faces_, before);
    for (const CustomerEmoticon* face : screen_.Restaurant->CustomerEmoticonPooler->GetAllUsedObjects()) {
        if (!Shown(face)) continue;
        Marker& marker = Take(faces_, screen_.Restaurant->CustomerEmoticonPooler->Count());
        Settle(marker, face, ToCanvas(face->WorldPosition() + glm::vec3(0, kFaceHeight, 0)));
        const bool angry = face->IsAngry();
        // The emoticon's own value tells whether the marker must change, but only two sprites
        // exist, stored in slot 1 for angry and slot 0 for the rest.
        ShowPicture(faces_, marker, face->Emoticon(), angry ? 1 : 0,
                    [angry] { return std::string(angry ? "UI_Emoticon_Angry" : "UI_Emoticon_Happy"); });
    }
    HideRest(faces_, before);
}

void WorldMarkers::ShowScores() {
    size_t before = 0;
    Begin(scores_, before);
    for (const ScoreText* score : screen_.Restaurant->ScoreTextPooler->GetAllUsedObjects()) {
        if (!Shown(score)) continue;
        Marker& marker = Take(scores_, screen_.Restaurant->ScoreTextPooler->Count());
        const float progress = score->Progress();
        // Set directly, without Settle, so the number rises smoothly: halfway through it is 52.5
        // of its 70 units up.
        marker.Rect->SetAnchoredPosition(ToCanvas(score->WorldPosition() + glm::vec3(0, kTableMarkHeight, 0)) +
                                         glm::vec2(0, kScoreRise * EaseOut(progress)));
        // A short pop as the number appears.
        const float pop = progress < 0.12f ? 1.35f - 0.35f * progress / 0.12f : 1.0f;
        // The scale falls from 1.35 at the start through 1.175 at progress 0.06 to 1 at 0.12. It
        // is set on each frame, so a reused marker keeps nothing of its last number's scale.
        marker.Rect->GetTransform().SetLocalScale(glm::vec3(pop, pop, 1.0f));
        const std::string number = "+" + score->Text();
        // The pill depends only on the text, so it is measured again only when the number changes.
        // The label must have its new text first, as its width decides the pill's: 60 wide gives a
        // pill of 90.
        if (marker.Label->GetText() != number) {
            SetText(*marker.Label, number);
            SetText(*marker.Shadow, number);
            marker.Back->GetRectTransform().SetSizeDelta(
                {marker.Label->PreferredWidth() + kScorePillPadding, kScorePillHeight});
        }
        // Opaque until progress 0.65, half faded at 0.825 and gone at 1.
        SetAlpha(marker, FadeOut(progress, 0.65f));
    }
    HideRest(scores_, before);
}

void WorldMarkers::ShowBlueprints() {
    size_t before = 0;
    Begin(blueprints_, before);
    for (const Blueprint* blueprint : screen_.Restaurant->BlueprintPooler->GetAllUsedObjects()) {
        if (!Shown(blueprint)) continue;
        Marker& marker = Take(blueprints_, screen_.Restaurant->BlueprintPooler->Count());
        const float progress = blueprint->Progress();
        marker.Rect->SetAnchoredPosition(ToCanvas(blueprint->WorldPosition() + glm::vec3(0, kTableMarkHeight, 0)) +
                                         glm::vec2(0, kBlueprintRise * EaseOut(progress)));
        // Grows from 0.7 to full size in the first quarter of the transition, with 0.85 at
        // progress 0.125; the min holds it at 1 from then on.
        const float grow = 0.7f + 0.3f * std::min(1.0f, progress * 4.0f);
        marker.Rect->GetTransform().SetLocalScale(glm::vec3(grow, grow, 1.0f));
        const BlueprintType type = blueprint->Type();
        ShowPicture(blueprints_, marker, static_cast<int>(type), static_cast<int>(type),
                    [type] { return Blueprint::SpriteAddress(type); });
        // The fade starts a little later than a score's, at 0.7, and is half done at 0.85.
        SetAlpha(marker, FadeOut(progress, 0.7f));
    }
    HideRest(blueprints_, before);
}

}  // namespace Tamri

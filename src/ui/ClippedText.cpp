#include "ui/ClippedText.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Tamri {
namespace {

using platform::GameObject;
using platform::ui::Rect;
using platform::ui::RectTransform;
using platform::ui::Text;

// Half a unit: what rounding leaves is no cut.
constexpr float kSlack = 0.5f;
// How far a label keeps off the sides of the rounded face it is written on
// (a button's, a tab's, a title's plate), so no letter sits on its curve.
constexpr float kFaceMargin = 12.0f;

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* up = object.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

Rect CanvasRectOf(const RectTransform& rect) {
    const auto corners = rect.CanvasCorners();
    Rect bounds{corners[0], corners[0]};
    for (const glm::vec2& corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

// Shown, drawn in some colour and not shrunk away (a closed popup's card has
// no size at all).
bool Visible(const Text& text) {
    if (!text.IsActiveAndEnabled() || text.GetText().empty() || text.Color().a <= 0.01f) return false;
    for (const GameObject* up = &text.GetGameObject(); up; up = up->Parent()) {
        const auto* group = up->GetComponent<platform::ui::CanvasGroup>();
        if (group && group->IsActiveAndEnabled() && group->Alpha() <= 0.01f) return false;
    }
    const glm::vec2 drawn = CanvasRectOf(text.GetRectTransform()).Size();
    return drawn.x > kSlack && drawn.y > kSlack;
}

// Where the laid-out lines stand on the canvas: the block of the widest line
// and every line, placed in the label's rectangle as its alignment says.
Rect InkOnCanvas(const Text& text) {
    const RectTransform& transform = text.GetRectTransform();
    const Rect local = transform.GetRect();
    const auto& layout = text.Layout();
    const int anchor = static_cast<int>(text.Alignment());
    const float horizontal = static_cast<float>(anchor % 3) * 0.5f;
    const float vertical = static_cast<float>(anchor / 3) * 0.5f;
    const float left = local.min.x + (local.Width() - layout.width) * horizontal;
    const float top = local.max.y - (local.Height() - layout.height) * vertical;
    const Rect canvas = CanvasRectOf(transform);
    auto place = [&](glm::vec2 point) {
        const glm::vec2 part = (point - local.min) / glm::max(local.Size(), glm::vec2(1e-4f));
        return canvas.min + part * canvas.Size();
    };
    return Rect{place({left, top - layout.height}), place({left + layout.width, top})};
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A word wider than the line is broken inside it: the reader sees half a word.
bool BreaksAWord(const Text& text) {
    if (!text.Wrap() || !text.GetFont()) return false;
    const platform::ui::Font& font = *text.GetFont();
    const float size = text.ResolvedFontSize();
    const float room = text.GetRectTransform().GetRect().Width() + kSlack;
    const auto parsed = platform::ui::ParseRichText(text.GetText(), text.RichTextEnabled());
    float word = 0;
    for (const auto& c : parsed.chars) {
        if (c.code == U' ' || c.code == U'\n') {
            word = 0;
            continue;
        }
        word += font.Advance(font.HasGlyph(c.code) ? c.code : U'?', size);
        if (word > room) return true;
    }
    return false;
}

// A scroll view moves its content under its viewport: past the edges is where the rest waits.
bool Scrolled(const Text& text) {
    for (const GameObject* up = text.GetGameObject().Parent(); up; up = up->Parent()) {
        if (up->GetComponent<platform::ui::ScrollRect>()) return true;
    }
    return false;
}

// The rounded plate the label is written on: a nine-sliced picture on its
// parent whose rectangle holds the label's (a badge standing over a card's
// edge is not written on it).
const RectTransform* FaceBelow(const Text& text) {
    const GameObject* parent = text.GetGameObject().Parent();
    const auto* face = parent ? parent->GetComponent<platform::ui::Image>() : nullptr;
    if (!face || !face->IsActiveAndEnabled() || face->Type() != platform::ui::ImageType::Sliced) return nullptr;
    const RectTransform* plate = parent->GetComponent<RectTransform>();
    return Inside(CanvasRectOf(text.GetRectTransform()), CanvasRectOf(*plate)) ? plate : nullptr;
}

bool OnFace(const Rect& ink, const RectTransform& face) {
    Rect room = CanvasRectOf(face);
    const float margin = kFaceMargin * room.Width() / std::max(face.GetRect().Width(), 1e-4f);
    room.min.x += margin;
    room.max.x -= margin;
    return Inside(ink, room);
}

const RectTransform* MaskAbove(const Text& text) {
    for (const GameObject* up = text.GetGameObject().Parent(); up; up = up->Parent()) {
        const auto* mask = up->GetComponent<platform::ui::Mask>();
        if (mask && mask->IsActiveAndEnabled()) return up->GetComponent<RectTransform>();
    }
    return nullptr;
}

std::string Problem(const Text& text, const Rect& screen) {
    const auto& layout = text.Layout();
    const Rect room = text.GetRectTransform().GetRect();
    auto size = [](float w, float h) {
        return std::to_string(static_cast<int>(std::ceil(w))) + "x" + std::to_string(static_cast<int>(std::ceil(h)));
    };
    if (!layout.fits) {
        return "needs " + size(layout.width, layout.height) + " at size " +
               std::to_string(static_cast<int>(layout.fontSize)) + " in " + size(room.Width(), room.Height());
    }
    if (BreaksAWord(text)) return "breaks a word in a width of " + std::to_string(static_cast<int>(room.Width()));
    if (Scrolled(text)) return "";
    const Rect ink = InkOnCanvas(text);
    if (const RectTransform* mask = MaskAbove(text); mask && !Inside(ink, CanvasRectOf(*mask))) {
        return "cut by the mask " + mask->GetGameObject().Name();
    }
    if (Overlaps(ink, screen) && !Inside(ink, screen)) return "cut by the edge of the screen";
    if (const RectTransform* face = FaceBelow(text); face && !OnFace(ink, *face)) {
        return "runs onto the rounded sides of " + face->GetGameObject().Name();
    }
    return "";
}

}  // namespace

std::vector<std::string> ClippedTexts(const platform::World& world) {
    std::vector<std::string> problems;
    std::vector<Text*> texts;
    for (platform::ui::Canvas* canvas : platform::ui::Canvas::RootCanvases(world)) {
        if (!canvas->IsActiveAndEnabled()) continue;
        const glm::vec2 size = canvas->Size();
        const Rect screen{-size * 0.5f, size * 0.5f};
        texts.clear();
        canvas->GetGameObject().GetComponentsInChildren(texts);
        for (const Text* text : texts) {
            if (!Visible(*text)) continue;
            const std::string problem = Problem(*text, screen);
            if (!problem.empty()) problems.push_back(PathOf(text->GetGameObject()) + " \"" + text->GetText() + "\": " + problem);
        }
    }
    return problems;
}

}  // namespace Tamri

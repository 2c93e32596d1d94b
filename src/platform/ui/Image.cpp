/*
 * Turns an image's sprite, type and fill settings into triangles, and answers the size a layout
 * should prefer for it. BuildMesh asks DrawnRect for the area, then hands it to one builder, which
 * appends to the caller's mesh. Positions and texture coordinates are cut by the same fractions,
 * so a partial fill reveals the picture instead of squeezing it. Vertices carry Color() alone,
 * without the tint.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::ui {
namespace {

const Rect kFullUv{{0.0f, 0.0f}, {1.0f, 1.0f}};

// Angles run counter-clockwise from the right edge's middle, so the top is a quarter turn and the
// bottom minus a quarter.
float OriginAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom: return -glm::half_pi<float>();
        case FillOrigin::Right: return 0.0f;
        case FillOrigin::Top: return glm::half_pi<float>();
        case FillOrigin::Left: return glm::pi<float>();
    }
    return 0.0f;
}

// The point of the square from (-1, -1) to (1, 1) that a ray from the centre at this angle meets.
glm::vec2 SquareEdge(float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // Dividing by the larger component puts that one on the edge: 45 degrees gives (1, 1), 0
    // degrees gives (1, 0). Sine and cosine are never both zero, so the divisor isn't either.
    return d / std::max(std::fabs(d.x), std::fabs(d.y));
}

}  // namespace

bool Image::SetSprite(std::string_view address) {
    SetSprite(Sprite::Find(address));
    return sprite_ != nullptr;
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (sprite_) GetRectTransform().SetSize(sprite_->Size());
}

Rect Image::DrawnRect() const {
    const RectTransform& rectTransform = GetRectTransform();
    Rect rect = rectTransform.GetRect();
    // A sliced image ignores the aspect setting, since its middle is meant to stretch.
    if (!preserveAspect_ || !sprite_ || type_ == ImageType::Sliced) return rect;
    const glm::vec2 size = rect.Size();
    const float spriteAspect = sprite_->Size().x / sprite_->Size().y;
    glm::vec2 fitted = size;
    if (size.x / size.y > spriteAspect) fitted.x = size.y * spriteAspect;
    else fitted.y = size.x / spriteAspect;
    const glm::vec2 pivot = rectTransform.Pivot();
    // The pivot decides how the spare room is split. A square sprite in a 200 by 100 rectangle is
    // fitted to 100 by 100, and a pivot x of 0.5 moves its left edge in by 50.
    rect.min += (size - fitted) * pivot;
    rect.max = rect.min + fitted;
    return rect;
}

std::shared_ptr<const TextureSource> Image::BuildMesh(UIMesh& mesh, float) const {
    const Rect rect = DrawnRect();
    // Without a sprite a sliced image falls through to the plain quad, because BuildSliced reads
    // the sprite's border and size unchecked.
    if (type_ == ImageType::Sliced && sprite_) BuildSliced(mesh, rect);
    else if (type_ == ImageType::Filled && fillMethod_ == FillMethod::Radial360) BuildRadialFill(mesh, rect);
    else if (type_ == ImageType::Filled) BuildLinearFill(mesh, rect);
    else mesh.AddQuad(rect, kFullUv, Color());
    return sprite_;
}

void Image::BuildSliced(UIMesh& mesh, const Rect& rect) const {
    const glm::vec4 border = sprite_->Border();
    const glm::vec2 spriteSize = sprite_->Size();
    // Borders wider than the rectangle shrink together so they still meet.
    const glm::vec2 size = rect.Size();
    // Borders of 30 and 30 in a width of 40 shrink by 2/3 to 20 each, leaving no middle column.
    // The sum is also tested against zero so that a borderless sprite never divides by it.
    const float shrinkX = border.x + border.z > size.x && border.x + border.z > 0 ? size.x / (border.x + border.z) : 1;
    const float shrinkY = border.y + border.w > size.y && border.y + border.w > 0 ? size.y / (border.y + border.w) : 1;
    const float xs[4] = {rect.min.x, rect.min.x + border.x * shrinkX, rect.max.x - border.z * shrinkX, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + border.y * shrinkY, rect.max.y - border.w * shrinkY, rect.max.y};
    // Texture cuts use the unshrunk border, so a narrow rectangle squeezes the whole border
    // picture rather than cropping it.
    const float us[4] = {0, border.x / spriteSize.x, 1 - border.z / spriteSize.x, 1};
    const float vs[4] = {0, border.y / spriteSize.y, 1 - border.w / spriteSize.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter_) continue;
            const Rect position{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            if (position.Width() <= 0 || position.Height() <= 0) continue;
            mesh.AddQuad(position, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, Color());
        }
    }
}

void Image::BuildLinearFill(UIMesh& mesh, const Rect& rect) const {
    if (fillAmount_ <= 0) return;
    Rect position = rect;
    Rect uv = kFullUv;
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    // Any origin that isn't the far side of this axis counts as the near one, so a vertical fill
    // left at the default Left starts from the bottom.
    const bool fromFar = axis == 0 ? fillOrigin_ == FillOrigin::Right : fillOrigin_ == FillOrigin::Top;
    const float length = rect.Size()[axis] * fillAmount_;
    // At amount 0.25 from the right of a 200 wide rectangle, the quad covers the last 50 units and
    // u runs from 0.75 to 1.
    if (fromFar) {
        position.min[axis] = rect.max[axis] - length;
        uv.min[axis] = 1 - fillAmount_;
    } else {
        position.max[axis] = rect.min[axis] + length;
        uv.max[axis] = fillAmount_;
    }
    mesh.AddQuad(position, uv, Color());
}

void Image::BuildRadialFill(UIMesh& mesh, const Rect& rect) const {
    // An empty fill must leave here, as the sweep is a divisor below.
    if (fillAmount_ <= 0) return;
    // Angles are measured in the unit square, so a quarter fills exactly a quarter of any rectangle.
    const float start = OriginAngle(fillOrigin_);
    const float sweep = fillAmount_ * glm::two_pi<float>() * (fillClockwise_ ? -1.0f : 1.0f);
    std::vector<float> angles{start};
    const float quarter = glm::half_pi<float>();
    const float firstCorner = quarter * 0.5f;
    // The fan needs a vertex at each corner it passes, or its edge would cut across. Starts lie
    // between -90 and 180 degrees and a sweep is at most one turn either way; these corners, from
    // -675 to 765 degrees, cover that.
    for (int k = -8; k <= 8; ++k) {
        const float corner = firstCorner + quarter * static_cast<float>(k);
        // The share of the sweep at which the corner comes; dividing by the signed sweep makes it
        // positive in both directions. From the top, clockwise by 0.25, the 45 degree corner is at
        // 0.5. Corners at either end are dropped to avoid empty triangles.
        const float along = (corner - start) / sweep;
        if (along > 1e-5f && along < 1 - 1e-5f) angles.push_back(corner);
    }
    // The start stays first; a clockwise sweep gathered its corners in reverse and needs them
    // turned round.
    std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles.push_back(start + sweep);

    auto vertexAt = [&](glm::vec2 square) {
        const glm::vec2 normalized = square * 0.5f + 0.5f;
        return UIVertex{rect.PointAt(normalized), normalized, Color()};
    };
    const std::uint32_t centre = mesh.AddVertex(vertexAt(glm::vec2(0.0f)));
    std::uint32_t previous = mesh.AddVertex(vertexAt(SquareEdge(angles.front())));
    for (size_t i = 1; i < angles.size(); ++i) {
        const std::uint32_t next = mesh.AddVertex(vertexAt(SquareEdge(angles[i])));
        mesh.AddTriangle(centre, previous, next);
        previous = next;
    }
}

// A sliced image asks only for its two borders, the least width that shows them unshrunk.
float Image::PreferredWidth() const {
    if (!sprite_) return 0;
    return type_ == ImageType::Sliced ? sprite_->Border().x + sprite_->Border().z : sprite_->Size().x;
}

float Image::PreferredHeight() const {
    if (!sprite_) return 0;
    return type_ == ImageType::Sliced ? sprite_->Border().y + sprite_->Border().w : sprite_->Size().y;
}

}  // namespace platform::ui

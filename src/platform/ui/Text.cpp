/*
 * Keeps a label's settings and turns them into placed glyphs, measured sizes and a mesh. Drawing,
 * link lookup and both preferred sizes go through LayoutIn, which parses and lays out again only
 * when the inputs kept in the given cache differ. BuildMesh then matches the laid glyphs with a
 * glyph atlas and adds a quad for each one that has a picture.
 */
#include "platform/ui/Text.h"

#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace platform::ui {
namespace {

// Wide and high enough that nothing wraps or is cut when measuring.
constexpr float kUnbounded = 1e7f;

}  // namespace

// The default font is looked up on first need and kept in the mutable font_; a failed lookup
// leaves it null and is tried again on the next call.
const std::shared_ptr<Font>& Text::GetFont() const {
    if (!font_) font_ = Font::Find(kDefaultFont);
    return font_;
}

bool Text::SetFont(std::string_view address) {
    auto font = Font::Find(address);
    if (!font) return false;
    SetFont(std::move(font));
    return true;
}

// A maximum below the minimum is raised to it: 20 and 12 become 20 and 20.
void Text::SetBestFitRange(float minSize, float maxSize) {
    Change(settings_.minSize, minSize);
    Change(settings_.maxSize, std::max(minSize, maxSize));
}

const TextLayout& Text::LayoutIn(Cache& cache, const Rect& rect, bool measuring) const {
    TextSettings settings = settings_;
    // Measuring asks for the natural size, so nothing may shrink the text or drop lines.
    if (measuring) {
        settings.bestFit = false;
        settings.truncate = false;
    }
    const Font* font = GetFont().get();
    // Drawing and the two measurements use different rectangles, so each has its own cache; with a
    // shared one they would push each other out.
    if (!cache.valid || cache.text != text_ || cache.font != font || !(cache.settings == settings) ||
        !(cache.rect == rect) || cache.rich != rich_) {
        cache.text = text_;
        cache.font = font;
        cache.settings = settings;
        cache.rect = rect;
        cache.rich = rich_;
        ParseRichText(text_, rich_, cache.parsed);
        LayOutText(cache.parsed, font, settings, rect, cache.layout);
        cache.valid = true;
    }
    return cache.layout;
}

const TextLayout& Text::Layout() const { return LayoutIn(drawn_, GetRectTransform().GetRect(), false); }

std::optional<std::string> Text::LinkAt(glm::vec2 screenPoint) const {
    const auto local = GetRectTransform().ScreenToLocal(screenPoint);
    if (!local) return std::nullopt;
    const TextLayout& layout = Layout();
    for (const LaidGlyph& g : layout.glyphs) {
        if (g.link < 0) continue;
        const Rect cell{{g.pen.x, g.pen.y - layout.descent}, {g.pen.x + g.advance, g.pen.y + layout.ascent}};
        if (cell.Contains(*local)) return layout.links[static_cast<size_t>(g.link)];
    }
    return std::nullopt;
}

std::shared_ptr<const TextureSource> Text::BuildMesh(UIMesh& mesh, float pixelsPerUnit) const {
    const TextLayout& layout = Layout();
    const Font* font = GetFont().get();
    if (!font || layout.glyphs.empty()) return nullptr;
    const float pixelsPerEm = layout.fontSize * pixelsPerUnit;
    // Zero means no mesh was built yet, which does not count as scaling.
    const bool scaling = lastPixelsPerEm_ > 0.0f && pixelsPerEm != lastPixelsPerEm_;
    lastPixelsPerEm_ = pixelsPerEm;
    auto atlas = scaling ? font->AtlasWhileScaling(pixelsPerEm) : font->AtlasFor(pixelsPerEm);
    if (!atlas) return nullptr;
    // Glyph quads are in atlas pixels; a font size of 14 on an atlas of 32 pixels gives 0.4375
    // units for each.
    const float unitsPerPixel = layout.fontSize / static_cast<float>(atlas->PixelSize());
    for (const LaidGlyph& g : layout.glyphs) {
        const GlyphAtlas::Glyph* glyph = atlas->Find(g.code);
        if (!glyph || glyph->quad.Width() <= 0) continue;
        const Rect quad{g.pen + glyph->quad.min * unitsPerPixel, g.pen + glyph->quad.max * unitsPerPixel};
        // A tag's colour replaces the text's but keeps its alpha factor, so a fading label fades all of it.
        const glm::vec4 color = g.color ? glm::vec4(glm::vec3(*g.color), g.color->a * Color().a) : Color();
        mesh.AddQuad(quad, glyph->uv, color);
        ++glyphQuadsBuilt_;
    }
    return atlas;
}

float Text::PreferredWidth() const {
    return LayoutIn(measuredWidth_, Rect{{0, 0}, {kUnbounded, kUnbounded}}, true).width;
}

float Text::PreferredHeight() const {
    const float width = GetRectTransform().GetRect().Width();
    return LayoutIn(measuredHeight_, Rect{{0, 0}, {width, kUnbounded}}, true).height;
}

}  // namespace platform::ui

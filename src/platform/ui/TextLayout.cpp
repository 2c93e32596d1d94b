/*
 * Turns parsed text into pen positions. LayOutText picks the size, either the set one or the best
 * fit, and LayOutAtSize does the work for one size: Advances gives each character its width,
 * BreakLines cuts the text into lines from those widths, and the lines are then aligned and their
 * visible characters emitted. Characters the font lacks are measured and drawn as a question mark.
 * The working vectors are thread_local, so they are reused between calls and not shared between
 * threads.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/Font.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {
namespace {

constexpr char32_t kMissing = U'?';

struct Line {
    size_t begin;
    size_t end;  // one past the last character shown
    float width;
};

char32_t Drawable(const Font& font, char32_t code) { return font.HasGlyph(code) ? code : kMissing; }

// Line breaks keep an advance of zero, so advances stays index for index with text.chars.
void Advances(const RichText& text, const Font& font, float size, std::vector<float>& advances) {
    advances.assign(text.chars.size(), 0.0f);
    for (size_t i = 0; i < text.chars.size(); ++i) {
        const char32_t code = text.chars[i].code;
        if (code == U'\n') continue;
        advances[i] = font.Advance(Drawable(font, code), size);
        if (i > 0 && text.chars[i - 1].code != U'\n') {
            advances[i] += font.Kerning(Drawable(font, text.chars[i - 1].code), Drawable(font, code), size);
        }
    }
}

float WidthOf(const RichText& text, const std::vector<float>& advances, size_t begin, size_t end) {
    // Spaces at the end of a line take no room.
    while (end > begin && text.chars[end - 1].code == U' ') --end;
    float width = 0;
    for (size_t i = begin; i < end; ++i) width += advances[i];
    return width;
}

// Fills lines with index ranges, always at least one: an empty text gives one empty line, and a
// text ending in a line break gives an empty last line.
void BreakLines(const RichText& text, const std::vector<float>& advances, bool wrap, float maxWidth,
                std::vector<Line>& lines) {
    lines.clear();
    size_t begin = 0;
    size_t lastSpace = std::string::npos;
    float x = 0;
    auto close = [&](size_t end, size_t next) {
        lines.push_back({begin, end, WidthOf(text, advances, begin, end)});
        begin = next;
        lastSpace = std::string::npos;
        x = 0;
    };
    for (size_t i = 0; i < text.chars.size(); ++i) {
        const char32_t code = text.chars[i].code;
        if (code == U'\n') {
            close(i, i + 1);
            continue;
        }
        // A space never starts a wrap, and a line must hold a character before it can be broken,
        // so even a width of zero moves forward.
        if (wrap && code != U' ' && x + advances[i] > maxWidth + 1e-3f && i > begin) {
            if (lastSpace != std::string::npos && lastSpace >= begin) {
                const size_t next = lastSpace + 1;
                close(lastSpace, next);
                x = 0;
                // The part of the word already passed moves to the new line, so its width is added
                // up again.
                for (size_t k = next; k < i; ++k) x += advances[k];
            } else {
                close(i, i);
            }
        }
        if (code == U' ') lastSpace = i;
        x += advances[i];
    }
    lines.push_back({begin, text.chars.size(), WidthOf(text, advances, begin, text.chars.size())});
}

// An empty layout, as a new one is, its vectors keeping their room.
void Clear(TextLayout& layout) {
    layout.glyphs.clear();
    layout.links.clear();
    layout.fontSize = 0;
    layout.ascent = 0;
    layout.descent = 0;
    layout.lineCount = 0;
    layout.width = 0;
    layout.height = 0;
    layout.fits = true;
}

// Lays out into layout, whose vectors keep their room: a text laid out again makes no allocation.
void LayOutAtSize(const RichText& text, const Font& font, const TextSettings& s, float size, const Rect& rect,
                  TextLayout& layout) {
    thread_local std::vector<float> advances;
    thread_local std::vector<Line> lines;
    Clear(layout);
    layout.links = text.links;
    layout.fontSize = size;
    layout.ascent = font.Ascent(size);
    layout.descent = font.Descent(size);
    Advances(text, font, size, advances);
    BreakLines(text, advances, s.wrap, rect.Width(), lines);
    const float lineHeight = font.LineHeight(size) * s.lineSpacing;
    layout.lineCount = static_cast<int>(lines.size());
    layout.height = lineHeight * static_cast<float>(lines.size());
    for (const Line& line : lines) layout.width = std::max(layout.width, line.width);
    // When wrapping, only the height decides; the small tolerance keeps rounding from rejecting an
    // exact fit.
    layout.fits = layout.height <= rect.Height() + 1e-3f && (s.wrap || layout.width <= rect.Width() + 1e-3f);

    size_t shown = lines.size();
    if (s.truncate && layout.height > rect.Height() + 1e-3f) {
        // A height of 50 with lines of 16 shows 3 of them; a rectangle lower than one line shows
        // none.
        shown = static_cast<size_t>(std::max(0.0f, std::floor((rect.Height() + 1e-3f) / lineHeight)));
    }
    const int anchor = static_cast<int>(s.alignment);
    // The anchors run in rows of three: MiddleRight is 5, so 5 % 3 = 2 gives 1.0, the right edge,
    // and 5 / 3 = 1 gives 0.5, the middle.
    const float horizontal = static_cast<float>(anchor % 3) * 0.5f;
    const float vertical = static_cast<float>(anchor / 3) * 0.5f;
    const float blockHeight = lineHeight * static_cast<float>(shown);
    const float top = rect.max.y - (rect.Height() - blockHeight) * vertical;
    for (size_t l = 0; l < shown; ++l) {
        const Line& line = lines[l];
        // y grows upwards, so each line goes down by lineHeight and its baseline lies one ascent
        // below its top.
        const float baseline = top - lineHeight * static_cast<float>(l) - layout.ascent;
        float x = rect.min.x + (rect.Width() - line.width) * horizontal;
        for (size_t i = line.begin; i < line.end; ++i) {
            const RichChar& c = text.chars[i];
            if (c.code != U' ' && c.code != U'\n') {
                layout.glyphs.push_back({Drawable(font, c.code), {x, baseline}, advances[i], c.color, c.link});
            }
            x += advances[i];
        }
    }
}

}  // namespace

TextLayout LayOutText(const RichText& text, const Font* font, const TextSettings& settings, const Rect& rect) {
    TextLayout layout;
    LayOutText(text, font, settings, rect, layout);
    return layout;
}

void LayOutText(const RichText& text, const Font* font, const TextSettings& settings, const Rect& rect,
                TextLayout& into) {
    if (!font) {
        Clear(into);
        return;
    }
    if (!settings.bestFit) return LayOutAtSize(text, *font, settings, settings.fontSize, rect, into);
    // The largest whole size that fits, found by halving the range.
    thread_local TextLayout probe;
    // Rounding inwards turns 10.5 to 12.7 into 11 to 12; with no whole size between, the
    // rounded-up minimum is taken.
    int low = static_cast<int>(std::ceil(settings.minSize));
    int high = std::max(low, static_cast<int>(std::floor(settings.maxSize)));
    while (low < high) {
        // Rounding up lets low move: for 10 and 11 the middle is 11, while 10 would repeat forever
        // if it fits.
        const int middle = (low + high + 1) / 2;
        LayOutAtSize(text, *font, settings, static_cast<float>(middle), rect, probe);
        if (probe.fits) low = middle;
        else high = middle - 1;
    }
    // When no size tried has fitted, low is still the minimum, and the text is laid out at it even
    // if it overflows.
    LayOutAtSize(text, *font, settings, static_cast<float>(low), rect, into);
}

}  // namespace platform::ui

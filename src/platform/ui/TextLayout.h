#pragma once
// Places the characters of a text in a rectangle: lines broken at '\n' and,
// when wrapping, at the last space that fits (a word longer than the line is
// broken where it must), aligned in both directions. Truncating drops the
// lines below the last one that fits. Best fit takes the largest whole size
// from its range at which the text fits.
#include "platform/ui/Rect.h"
#include "platform/ui/RichText.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

class Font;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextSettings {
    float fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    float lineSpacing = 1;

    bool operator==(const TextSettings&) const = default;
};

struct LaidGlyph {
    char32_t code = 0;
    glm::vec2 pen{0.0f};  // on the baseline, at the left of the character
    float advance = 0;
    std::optional<glm::vec4> color;  // a tag's colour; none: the text's own
    int link = -1;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;  // spaces and line breaks left out
    std::vector<std::string> links;
    float fontSize = 0;             // after best fit
    float ascent = 0;
    float descent = 0;
    int lineCount = 0;
    float width = 0;                // the widest line
    float height = 0;               // every line, truncated or not
    bool fits = true;
};

TextLayout LayOutText(const RichText& text, const Font* font, const TextSettings& settings, const Rect& rect);
// The same into a layout of the caller's, whose room is kept.
void LayOutText(const RichText& text, const Font* font, const TextSettings& settings, const Rect& rect,
                TextLayout& into);

}  // namespace platform::ui

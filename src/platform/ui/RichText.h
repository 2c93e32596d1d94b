#pragma once
// The markup a text may carry: <color=#RRGGBBAA>...</color> (also #RRGGBB,
// #RGB, #RGBA or a colour name) and <link="id">...</link>, either nested.
// Anything else that looks like a tag, and a closing tag with nothing open,
// is shown as it is written. Text is UTF-8; broken bytes show as U+FFFD.
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

struct RichChar {
    char32_t code = 0;
    std::optional<glm::vec4> color;  // none: the text's own colour
    int link = -1;                   // index into RichText::links
};

struct RichText {
    std::vector<RichChar> chars;
    std::vector<std::string> links;
};

// With rich false every character is shown as written.
RichText ParseRichText(std::string_view text, bool rich = true);
// The same into a text of the caller's, whose room is kept.
void ParseRichText(std::string_view text, bool rich, RichText& into);
std::optional<glm::vec4> ParseColor(std::string_view value);
// The characters of a UTF-8 text.
std::u32string DecodeUtf8(std::string_view text);
void DecodeUtf8(std::string_view text, std::u32string& into);

}  // namespace platform::ui

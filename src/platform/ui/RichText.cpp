/*
 * Turns marked-up UTF-8 into a flat list of characters, each with its colour and link index.
 * ParseRichText scans the bytes for tags and keeps a stack of open colours and one of open links.
 * Plain text between understood tags is decoded in runs by DecodeUtf8 and stamped with the top of
 * both stacks. ReadTag only splits a tag into its parts; whether it means anything is decided by
 * the caller, and what is not understood stays in the plain run.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string Lower(std::string_view s) {
    std::string out(s);
    // Taken as unsigned char because tolower is undefined for negative values, which bytes above
    // 0x7F may be as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<glm::vec4> ParseHex(std::string_view hex) {
    std::array<int, 8> digits{};
    for (size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    auto channel = [](int high, int low) { return static_cast<float>(high * 16 + low) / 255.0f; };
    switch (hex.size()) {
        case 3:
        case 4: {
            // Starts at 1 so that alpha is opaque when only three digits are given. Each digit is
            // doubled: 8 becomes 0x88, or 136 / 255, about 0.53.
            glm::vec4 c(1.0f);
            for (size_t i = 0; i < hex.size(); ++i) c[static_cast<int>(i)] = channel(digits[i], digits[i]);
            return c;
        }
        case 6:
        case 8: {
            glm::vec4 c(1.0f);
            for (size_t i = 0; i < hex.size() / 2; ++i) {
                c[static_cast<int>(i)] = channel(digits[2 * i], digits[2 * i + 1]);
            }
            return c;
        }
        default: return std::nullopt;
    }
}

std::string_view Unquote(std::string_view value) {
    // Quotes come off only as a matching pair; the size check keeps a lone quote from counting as
    // both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

struct Tag {
    bool closing = false;
    std::string name;
    std::string value;
    size_t length = 0;  // bytes from '<' to '>' inclusive
};

std::optional<Tag> ReadTag(std::string_view text, size_t at) {
    // Expects the '<' at the given place and ends at the first '>' after it, even one inside a
    // quoted value.
    const size_t end = text.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view inside = text.substr(at + 1, end - at - 1);
    Tag tag;
    tag.length = end - at + 1;
    if (!inside.empty() && inside.front() == '/') {
        tag.closing = true;
        // All that follows the slash is the name, with no trimming, so a closing tag with a space
        // before its '>' matches no known name.
        tag.name = Lower(inside.substr(1));
        return tag;
    }
    const size_t equals = inside.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    tag.name = Lower(inside.substr(0, equals));
    tag.value = std::string(Unquote(inside.substr(equals + 1)));
    return tag;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    DecodeUtf8(text, out);
    return out;
}

void DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    // Each step consumes at least one byte and adds one character, so the byte count is room
    // enough.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of bytes to follow; -1 marks a byte that
        // cannot start a character.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(kReplacement);
            // Only one byte is skipped, so decoding picks up at the next good lead byte. A
            // three-byte character cut off after two bytes gives two replacements.
            ++i;
            continue;
        }
        // The mask drops the length bits. For C3 A9, 0xC3 & 0x1F is 3; shifted by 6 and joined
        // with 0x29 it gives 0xE9.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
}

std::optional<glm::vec4> ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
    static const std::array<std::pair<std::string_view, glm::vec4>, 10> kNamed{{
        {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"clear", {0, 0, 0, 0}},
    }};
    // The table's names must be lower case, as the value is lowered before comparing.
    const std::string name = Lower(value);
    for (const auto& [n, c] : kNamed) {
        if (n == name) return c;
    }
    return std::nullopt;
}

RichText ParseRichText(std::string_view text, bool rich) {
    RichText out;
    ParseRichText(text, rich, out);
    return out;
}

void ParseRichText(std::string_view text, bool rich, RichText& out) {
    out.chars.clear();
    out.links.clear();
    // Kept from one text to the next: a text laid out again makes no allocation.
    thread_local std::vector<glm::vec4> colors;
    thread_local std::vector<int> links;
    thread_local std::u32string decoded;
    // Tags left open by an earlier text would otherwise style this one.
    colors.clear();
    links.clear();
    size_t plainFrom = 0;
    // Must run before a stack changes, so that the pending text gets the style it was written
    // under. It emits the bytes from plainFrom up to, but not including, the given place.
    auto flushPlain = [&](size_t until) {
        DecodeUtf8(text.substr(plainFrom, until - plainFrom), decoded);
        for (char32_t c : decoded) {
            RichChar rc{c, std::nullopt, links.empty() ? -1 : links.back()};
            if (!colors.empty()) rc.color = colors.back();
            out.chars.push_back(rc);
        }
    };
    // With rich false the loop never runs, and the last flush takes the whole text as plain.
    for (size_t i = 0; rich && i < text.size(); ++i) {
        if (text[i] != '<') continue;
        const auto tag = ReadTag(text, i);
        if (!tag) continue;
        bool understood = false;
        if (tag->name == "color" && !tag->closing) {
            if (auto color = ParseColor(tag->value)) {
                flushPlain(i);
                colors.push_back(*color);
                understood = true;
            }
        } else if (tag->name == "color" && !colors.empty()) {
            flushPlain(i);
            colors.pop_back();
            understood = true;
        } else if (tag->name == "link" && !tag->closing) {
            flushPlain(i);
            out.links.push_back(tag->value);
            // The stack holds indexes into out.links, which only grows during a parse, so they
            // stay valid after the link closes. Colours and links have separate stacks and may
            // close in either order.
            links.push_back(static_cast<int>(out.links.size()) - 1);
            understood = true;
        } else if (tag->name == "link" && !links.empty()) {
            flushPlain(i);
            links.pop_back();
            understood = true;
        }
        // Only the '<' is passed over, so a real tag further on is still found: in "a < b
        // <color=red>" the first '<' fails and the second is read on its own.
        if (!understood) continue;
        // Leaves i on the '>' for the loop to step past. In "a<color=red>b" the tag is at 1 with
        // length 11, so i becomes 11 and plain text resumes at 12, the "b".
        i += tag->length - 1;
        plainFrom = i + 1;
    }
    // Emits the tail after the last tag; a tag never closed styles the text to its end.
    flushPlain(text.size());
}

}  // namespace platform::ui

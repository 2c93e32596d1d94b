#pragma once
// A label in a TrueType font, with optional markup (see RichText.h):
// alignment, wrapping, truncation of lines that do not fit, and best fit up
// to a maximum size. Without a font it uses "Arial". Links in the markup can
// be found under a pointer (LinkAt); a TextLinks component raises them on click.
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/TextLayout.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::ui {

class Text : public Graphic, public ILayoutElement {
public:
    static constexpr const char* kDefaultFont = "Arial";

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::shared_ptr<Font>& GetFont() const;
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
    // False (logged) when no font has that address; the font is then left as it was.
    bool SetFont(std::string_view address);

    float FontSize() const { return settings_.fontSize; }
    void SetFontSize(float size) { settings_.fontSize = size; }
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor alignment) { settings_.alignment = alignment; }
    bool Wrap() const { return settings_.wrap; }
    void SetWrap(bool wrap) { settings_.wrap = wrap; }
    bool Truncate() const { return settings_.truncate; }
    void SetTruncate(bool truncate) { settings_.truncate = truncate; }
    bool BestFit() const { return settings_.bestFit; }
    void SetBestFit(bool bestFit) { settings_.bestFit = bestFit; }
    float MinSize() const { return settings_.minSize; }
    float MaxSize() const { return settings_.maxSize; }
    void SetBestFitRange(float minSize, float maxSize);
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing) { settings_.lineSpacing = spacing; }
    bool RichTextEnabled() const { return rich_; }
    void SetRichText(bool rich) { rich_ = rich; }

    // The characters as placed in the current rectangle.
    const TextLayout& Layout() const;
    // The size drawn at: the font size, or the best fit.
    float ResolvedFontSize() const { return Layout().fontSize; }
    // The id of the link under a screen point, if any.
    std::optional<std::string> LinkAt(glm::vec2 screenPoint) const;

    std::shared_ptr<const TextureSource> BuildMesh(UIMesh& mesh, float pixelsPerUnit) const override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    struct Cache;
    const TextLayout& LayoutIn(Cache& cache, const Rect& rect, bool measuring) const;

    struct Cache {
        std::string text;
        const Font* font = nullptr;
        TextSettings settings;
        Rect rect;
        bool rich = true;
        TextLayout layout;
        bool valid = false;
    };

    std::string text_;
    mutable std::shared_ptr<Font> font_;
    TextSettings settings_;
    bool rich_ = true;
    mutable Cache drawn_;
    mutable Cache measuredWidth_;
    mutable Cache measuredHeight_;
};

}  // namespace platform::ui

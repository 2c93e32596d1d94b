#pragma once
// A label in a TrueType font, with optional markup (see RichText.h):
// alignment, wrapping, truncation of lines that do not fit, and best fit up
// to a maximum size. Without a font it uses "Arial". Links in the markup can
// be found under a pointer (LinkAt); a TextLinks component raises them on click.
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/TextLayout.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::ui {

class Text : public Graphic, public ILayoutElement {
public:
    static constexpr const char* kDefaultFont = "Arial";

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Change(text_, std::move(text)); }
    const std::shared_ptr<Font>& GetFont() const;
    void SetFont(std::shared_ptr<Font> font) { Change(font_, std::move(font)); }
    // False (logged) when no font has that address; the font is then left as it was.
    bool SetFont(std::string_view address);

    float FontSize() const { return settings_.fontSize; }
    void SetFontSize(float size) { Change(settings_.fontSize, size); }
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor alignment) { Change(settings_.alignment, alignment); }
    bool Wrap() const { return settings_.wrap; }
    void SetWrap(bool wrap) { Change(settings_.wrap, wrap); }
    bool Truncate() const { return settings_.truncate; }
    void SetTruncate(bool truncate) { Change(settings_.truncate, truncate); }
    bool BestFit() const { return settings_.bestFit; }
    void SetBestFit(bool bestFit) { Change(settings_.bestFit, bestFit); }
    float MinSize() const { return settings_.minSize; }
    float MaxSize() const { return settings_.maxSize; }
    void SetBestFitRange(float minSize, float maxSize);
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing) { Change(settings_.lineSpacing, spacing); }
    bool RichTextEnabled() const { return rich_; }
    void SetRichText(bool rich) { Change(rich_, rich); }

    // The characters as placed in the current rectangle.
    const TextLayout& Layout() const;
    // The size drawn at: the font size, or the best fit.
    float ResolvedFontSize() const { return Layout().fontSize; }
    // The id of the link under a screen point, if any.
    std::optional<std::string> LinkAt(glm::vec2 screenPoint) const;

    std::shared_ptr<const TextureSource> BuildMesh(UIMesh& mesh, float pixelsPerUnit) const override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

    // Glyph quads built by every label since the program started, for benchmarks and tests.
    static std::uint64_t GlyphQuadsBuilt() { return glyphQuadsBuilt_; }

protected:
    // Switched on or off, the label's size may change its parent's layout.
    void OnEnable() override { LayoutPass::Invalidate(*this); }
    void OnDisable() override { LayoutPass::Invalidate(*this); }

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        LayoutPass::Invalidate(*this);
    }
    struct Cache;
    const TextLayout& LayoutIn(Cache& cache, const Rect& rect, bool measuring) const;

    struct Cache {
        std::string text;
        const Font* font = nullptr;
        TextSettings settings;
        Rect rect;
        bool rich = true;
        RichText parsed;
        TextLayout layout;
        bool valid = false;
    };

    static inline std::uint64_t glyphQuadsBuilt_ = 0;
    std::string text_;
    mutable std::shared_ptr<Font> font_;
    TextSettings settings_;
    bool rich_ = true;
    mutable Cache drawn_;
    mutable Cache measuredWidth_;
    mutable Cache measuredHeight_;
    // Pixels per em of the last mesh built: a text drawn at another size than in
    // the frame before is being scaled, and draws from the atlases for that.
    mutable float lastPixelsPerEm_ = 0.0f;
};

}  // namespace platform::ui

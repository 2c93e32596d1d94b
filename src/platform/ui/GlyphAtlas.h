#pragma once
// A font's characters rendered at one pixel size into one coverage picture.
// Once the renderer holds its copy, the atlas lets its own pixels go (a screen
// that scales its text in and out bakes many sizes over a session), and draws
// them again should they be asked for.
#include "platform/core/RemadeBytes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextureSource.h"

#include <glm/glm.hpp>

#include <unordered_map>

namespace platform::ui {

class GlyphAtlas : public TextureSource {
public:
    struct Glyph {
        Rect quad;  // atlas pixels from the pen on the baseline, +y up
        Rect uv;    // from the bottom left of the atlas
    };
    // Draws the same pixels again.
    using Redraw = RemadeBytes::Make;

    GlyphAtlas(int pixelSize, int width, int height, std::vector<std::uint8_t> pixels,
               std::unordered_map<char32_t, Glyph> glyphs, Redraw redraw = {})
        : pixelSize_(pixelSize), width_(width), height_(height), pixels_(std::move(pixels), std::move(redraw)),
          glyphs_(std::move(glyphs)) {}

    // Pixels per em the characters were rendered at.
    int PixelSize() const { return pixelSize_; }
    const Glyph* Find(char32_t code) const {
        const auto found = glyphs_.find(code);
        return found == glyphs_.end() ? nullptr : &found->second;
    }

    int PixelWidth() const override { return width_; }
    int PixelHeight() const override { return height_; }
    int Channels() const override { return 1; }
    const std::vector<std::uint8_t>& Pixels() const override { return pixels_.Get(); }
    void Uploaded() const override { pixels_.LetGo(); }
    bool HoldsPixels() const { return pixels_.Held(); }

private:
    int pixelSize_;
    int width_;
    int height_;
    RemadeBytes pixels_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace platform::ui

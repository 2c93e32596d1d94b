#pragma once
// A TrueType face from the assets ("Calibri", "Arial", "RifficFree"). Sizes
// are em sizes in interface units, as a font size is given to a text.
// Characters are drawn from atlases rendered on demand at a ladder of pixel
// sizes, the next one up from what the screen needs (at most kLargestAtlas),
// so a growing button does not render a new atlas every frame, and a text
// whose size changes from frame to frame takes fewer sizes still. The atlases
// hold the Latin characters and common punctuation.
#include "platform/assets/Asset.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class AssetSource;
}

namespace platform::ui {

class GlyphAtlas;

class Font : public Asset {
public:
    static constexpr int kLargestAtlas = 128;

    // Throws std::invalid_argument when the bytes are not a TrueType font.
    explicit Font(std::vector<std::uint8_t> data);
    ~Font() override;

    // Null (and a logged reason) when the address names no readable font.
    static std::shared_ptr<Font> Load(const AssetSource& source, std::string_view address);
    // The same face for the same address while anything holds it, from the default assets.
    static std::shared_ptr<Font> Find(std::string_view address);

    float Ascent(float size) const;
    // Below the baseline, positive.
    float Descent(float size) const;
    float LineHeight(float size) const;
    float Advance(char32_t code, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    bool HasGlyph(char32_t code) const;

    // The atlas to draw this many pixels per em from.
    std::shared_ptr<const GlyphAtlas> AtlasFor(float pixelsPerEm) const;
    static int AtlasSizeFor(float pixelsPerEm);
    // The atlas for a text while its size changes (a popup scaling in, a
    // pulsing button): one whose size is a power of two, so that an animation
    // through the sizes renders three or four atlases on its way, not one at
    // every rung of the ladder, each of which the driver would keep a copy of.
    std::shared_ptr<const GlyphAtlas> AtlasWhileScaling(float pixelsPerEm) const;
    // Counts a sweep on every font Find has loaded, letting go of the atlases
    // no text has drawn from over the last idleSweeps of them and that nothing
    // else holds: the sizes of a screen left behind go with it (and the
    // interface then frees their textures), at the cost of baking a size again
    // should it come back.
    static void ForgetIdleAtlases(int idleSweeps);

private:
    std::shared_ptr<const GlyphAtlas> AtlasOfSize(int size) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::ui

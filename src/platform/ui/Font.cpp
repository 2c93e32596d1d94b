#include "platform/ui/Font.h"

#include "platform/assets/AssetSource.h"
#include "platform/core/Log.h"
#include "platform/ui/GlyphAtlas.h"

// stb_truetype and stb_rect_pack are compiled here only, as static functions.
#define STBTT_STATIC
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace platform::ui {
namespace {

constexpr std::array<int, 22> kAtlasSizes{8, 10, 12, 14, 16, 18, 20, 22, 24, 28, 32, 36, 40, 44, 48, 56, 64, 72, 80, 96,
                                          112, Font::kLargestAtlas};

struct CodeRange {
    int first;
    int count;
};

// Latin letters with their accents and the punctuation that translations use.
constexpr std::array<CodeRange, 12> kRanges{{
    {0x20, 95},
    {0xA0, 224},
    {0x2013, 2},
    {0x2018, 2},
    {0x201C, 2},
    {0x2022, 1},
    {0x2026, 1},
    {0x20AC, 1},
    {0x2122, 1},
    {0x2190, 4},
    {0x25B2, 1},
    {0x25BC, 1},
}};

std::uint32_t ReadBigEndian(const std::vector<std::uint8_t>& data, size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | data[at + static_cast<size_t>(i)];
    return value;
}

// The library trusts a font's table directory and reads wherever it points, so
// a cut-off file would be read past its end: every table must lie inside the bytes.
bool TablesInside(const std::vector<std::uint8_t>& data, size_t offset) {
    constexpr size_t kDirectory = 12, kEntry = 16;
    if (offset + kDirectory > data.size()) return false;
    const size_t tables = ReadBigEndian(data, offset + 4, 2);
    if (tables == 0 || offset + kDirectory + tables * kEntry > data.size()) return false;
    for (size_t i = 0; i < tables; ++i) {
        const size_t entry = offset + kDirectory + i * kEntry;
        const std::uint64_t start = ReadBigEndian(data, entry + 8, 4);
        const std::uint64_t length = ReadBigEndian(data, entry + 12, 4);
        if (start + length > data.size()) return false;
    }
    return true;
}

int GlyphCount() {
    int count = 0;
    for (const CodeRange& r : kRanges) count += r.count;
    return count;
}

// Where each character of each range went in an atlas.
using PackedRanges = std::vector<std::vector<stbtt_packedchar>>;

// The faces Find has loaded, by asset root and address, while anything holds them.
std::map<std::string, std::weak_ptr<Font>, std::less<>>& LoadedFonts() {
    static std::map<std::string, std::weak_ptr<Font>, std::less<>> loaded;
    return loaded;
}

}  // namespace

struct Font::Impl {
    // Shared with the atlases, which draw their pixels from it again after letting them go.
    std::shared_ptr<const std::vector<std::uint8_t>> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    mutable std::mutex lock;
    mutable std::unordered_map<char32_t, int> glyphIndex;
    mutable std::unordered_map<char32_t, int> advance;
    struct Baked {
        std::shared_ptr<GlyphAtlas> atlas;
        int lastSweep = 0;  // the sweep in which a text last drew from it
    };
    mutable std::map<int, Baked> atlases;
    int sweeps = 0;

    float Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&info, size); }

    int GlyphIndex(char32_t code) const {
        auto found = glyphIndex.find(code);
        if (found != glyphIndex.end()) return found->second;
        const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(code));
        glyphIndex.emplace(code, index);
        return index;
    }

    std::shared_ptr<GlyphAtlas> Bake(int pixelSize) const;
    std::shared_ptr<GlyphAtlas> MakeAtlas(int pixelSize, int width, int height, std::vector<std::uint8_t> pixels,
                                          const PackedRanges& packed) const;
};

namespace {

// Renders every character at pixelSize into a picture of width by height
// pixels; empty when they do not fit. The same arguments give the same picture,
// so an atlas can let its pixels go and have them drawn again.
std::vector<std::uint8_t> Pack(const std::vector<std::uint8_t>& font, int pixelSize, int width, int height,
                               PackedRanges& packed) {
    std::vector<stbtt_pack_range> ranges(kRanges.size());
    packed.assign(kRanges.size(), {});
    for (size_t i = 0; i < kRanges.size(); ++i) {
        packed[i].resize(static_cast<size_t>(kRanges[i].count));
        ranges[i] = stbtt_pack_range{STBTT_POINT_SIZE(static_cast<float>(pixelSize)), kRanges[i].first, nullptr,
                                     kRanges[i].count, packed[i].data(), 0, 0};
    }
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height, 0);
    stbtt_pack_context context;
    if (!stbtt_PackBegin(&context, pixels.data(), width, height, 0, 2, nullptr)) return {};
    // One range per call: the library remembers a missing glyph's place across the
    // ranges of one call and copies it from a range too short to hold it.
    bool done = true;
    for (stbtt_pack_range& range : ranges) {
        done = done && stbtt_PackFontRanges(&context, font.data(), 0, &range, 1) != 0;
    }
    stbtt_PackEnd(&context);
    if (!done) return {};
    return pixels;
}

}  // namespace

std::shared_ptr<GlyphAtlas> Font::Impl::Bake(int pixelSize) const {
    // Start from an estimate of the area the glyphs need and grow until they all
    // fit, trying a picture half as high before each square one: the driver keeps
    // a copy of every atlas, and a square one is often half empty.
    const double area = GlyphCount() * pixelSize * pixelSize * 0.55;
    for (int width = 64; width <= 4096; width *= 2) {
        for (const int height : {width / 2, width}) {
            if (static_cast<double>(width) * height < area) continue;
            PackedRanges packed;
            std::vector<std::uint8_t> pixels = Pack(*data, pixelSize, width, height, packed);
            if (!pixels.empty()) return MakeAtlas(pixelSize, width, height, std::move(pixels), packed);
        }
    }
    Log::Error("Could not fit the characters of a font at " + std::to_string(pixelSize) + " pixels into an atlas");
    return nullptr;
}

std::shared_ptr<GlyphAtlas> Font::Impl::MakeAtlas(int pixelSize, int width, int height,
                                                  std::vector<std::uint8_t> pixels, const PackedRanges& packed) const {
    std::unordered_map<char32_t, GlyphAtlas::Glyph> glyphs;
    const float across = 1.0f / static_cast<float>(width), up = 1.0f / static_cast<float>(height);
    for (size_t r = 0; r < kRanges.size(); ++r) {
        for (int k = 0; k < kRanges[r].count; ++k) {
            const stbtt_packedchar& c = packed[r][static_cast<size_t>(k)];
            const Rect quad{{c.xoff, -c.yoff2}, {c.xoff2, -c.yoff}};
            // The picture's rows run from the top; uv runs from the bottom.
            const Rect uv{{c.x0 * across, 1.0f - c.y1 * up}, {c.x1 * across, 1.0f - c.y0 * up}};
            glyphs.emplace(static_cast<char32_t>(kRanges[r].first + k), GlyphAtlas::Glyph{quad, uv});
        }
    }
    auto redraw = [font = data, pixelSize, width, height] {
        PackedRanges again;
        return Pack(*font, pixelSize, width, height, again);
    };
    return std::make_shared<GlyphAtlas>(pixelSize, width, height, std::move(pixels), std::move(glyphs),
                                        std::move(redraw));
}

Font::Font(std::vector<std::uint8_t> data) : impl_(std::make_unique<Impl>()) {
    impl_->data = std::make_shared<const std::vector<std::uint8_t>>(std::move(data));
    const std::vector<std::uint8_t>& bytes = *impl_->data;
    // The collection header, read by the offset lookup, is 16 bytes long.
    if (bytes.size() < 16) throw std::invalid_argument("not a TrueType font (too short)");
    const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (offset < 0 || !TablesInside(bytes, static_cast<size_t>(offset))) {
        throw std::invalid_argument("not a whole TrueType font (cut off or damaged)");
    }
    if (!stbtt_InitFont(&impl_->info, bytes.data(), offset)) throw std::invalid_argument("not a TrueType font");
    stbtt_GetFontVMetrics(&impl_->info, &impl_->ascent, &impl_->descent, &impl_->lineGap);
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const AssetSource& source, std::string_view address) {
    const auto path = source.Resolve(address);
    auto bytes = path ? source.ReadBytes(*path) : std::nullopt;
    if (!bytes) {
        Log::Error("No font at address " + std::string(address));
        return nullptr;
    }
    try {
        auto font = std::make_shared<Font>(std::move(*bytes));
        font->SetAddress(std::string(address));
        return font;
    } catch (const std::invalid_argument& e) {
        Log::Error("Could not read the font " + *path + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<Font> Font::Find(std::string_view address) {
    auto& loaded = LoadedFonts();
    const AssetSource& source = AssetSource::Default();
    const std::string key = source.Root() + "|" + std::string(address);
    if (auto found = loaded.find(key); found != loaded.end()) {
        if (auto alive = found->second.lock()) return alive;
    }
    auto font = Load(source, address);
    if (font) loaded[key] = font;
    return font;
}

float Font::Ascent(float size) const { return static_cast<float>(impl_->ascent) * impl_->Scale(size); }
float Font::Descent(float size) const { return static_cast<float>(-impl_->descent) * impl_->Scale(size); }

float Font::LineHeight(float size) const {
    return static_cast<float>(impl_->ascent - impl_->descent + impl_->lineGap) * impl_->Scale(size);
}

float Font::Advance(char32_t code, float size) const {
    std::lock_guard guard(impl_->lock);
    auto found = impl_->advance.find(code);
    if (found == impl_->advance.end()) {
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&impl_->info, impl_->GlyphIndex(code), &advance, &bearing);
        found = impl_->advance.emplace(code, advance).first;
    }
    return static_cast<float>(found->second) * impl_->Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    std::lock_guard guard(impl_->lock);
    const int kern = stbtt_GetGlyphKernAdvance(&impl_->info, impl_->GlyphIndex(left), impl_->GlyphIndex(right));
    return static_cast<float>(kern) * impl_->Scale(size);
}

bool Font::HasGlyph(char32_t code) const {
    std::lock_guard guard(impl_->lock);
    return impl_->GlyphIndex(code) != 0;
}

int Font::AtlasSizeFor(float pixelsPerEm) {
    for (int size : kAtlasSizes) {
        if (static_cast<float>(size) >= pixelsPerEm) return size;
    }
    return kLargestAtlas;
}

std::shared_ptr<const GlyphAtlas> Font::AtlasFor(float pixelsPerEm) const {
    return AtlasOfSize(AtlasSizeFor(pixelsPerEm));
}

std::shared_ptr<const GlyphAtlas> Font::AtlasWhileScaling(float pixelsPerEm) const {
    int size = kAtlasSizes.front();
    while (static_cast<float>(size) < pixelsPerEm && size < kLargestAtlas) size *= 2;
    return AtlasOfSize(size);
}

std::shared_ptr<const GlyphAtlas> Font::AtlasOfSize(int size) const {
    std::lock_guard guard(impl_->lock);
    auto found = impl_->atlases.find(size);
    if (found == impl_->atlases.end()) found = impl_->atlases.emplace(size, Impl::Baked{impl_->Bake(size)}).first;
    found->second.lastSweep = impl_->sweeps;
    return found->second.atlas;
}

void Font::ForgetIdleAtlases(int idleSweeps) {
    for (const auto& [key, weak] : LoadedFonts()) {
        const auto font = weak.lock();
        if (!font) continue;
        Impl& impl = *font->impl_;
        std::lock_guard guard(impl.lock);
        ++impl.sweeps;
        std::erase_if(impl.atlases, [&](const auto& entry) {
            const Impl::Baked& baked = entry.second;
            return impl.sweeps - baked.lastSweep >= idleSweeps && baked.atlas.use_count() == 1;
        });
    }
}

}  // namespace platform::ui

#pragma once
// Pixels the interface draws from: a sprite's picture or a font's glyph
// atlas. The renderer uploads each once, by its id, when it is first drawn.
#include <atomic>
#include <cstdint>
#include <vector>

namespace platform::ui {

class TextureSource {
public:
    TextureSource() : textureId_(++lastId_) {}
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;
    virtual ~TextureSource() = default;

    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    // 4 for RGBA, 1 for coverage only (drawn as white with that alpha).
    virtual int Channels() const = 0;
    // Rows from the top.
    virtual const std::vector<std::uint8_t>& Pixels() const = 0;
    // The renderer holds its own copy now: a source that can make its pixels
    // again may let them go until they are next asked for.
    virtual void Uploaded() const {}

    std::uint64_t TextureId() const { return textureId_; }

private:
    std::uint64_t textureId_;
    static inline std::atomic<std::uint64_t> lastId_{0};
};

}  // namespace platform::ui

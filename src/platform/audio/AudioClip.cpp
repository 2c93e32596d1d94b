/*
 * Identifies a sound file by its leading bytes, measures it, and wraps its bytes in a clip.
 * FromBytes picks the probe for the container and builds a clip only if that probe succeeds. Load
 * adds the asset lookup, the address, a way to read the file again, and the hand-over to the
 * current backend. A backend that decodes stores its result through SetDecoded, which then lets
 * the encoded bytes go.
 */
#include "platform/audio/AudioClip.h"

#include "platform/assets/AssetSource.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Log.h"

#include <SDL.h>

#include <cstring>

namespace platform::audio {
namespace {

struct Probe {
    int channels = 0;
    int frequency = 0;
    double length = 0;
};

// The size is checked before the comparison, so a file too short for the text gives false and is
// not read past its end.
bool StartsWith(const std::vector<std::uint8_t>& bytes, size_t at, const char* text) {
    const size_t n = std::strlen(text);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, text, n) == 0;
}

// Goes from the highest byte down: 44 AC 00 00 becomes 0xAC44, a rate of 44100. The caller must
// have checked that count bytes exist from at on.
std::uint64_t ReadLittleEndian(const std::vector<std::uint8_t>& bytes, size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<size_t>(i)];
    return value;
}

bool ProbeWav(const std::vector<std::uint8_t>& bytes, Probe& probe, std::string& error) {
    // The stream only points into bytes, with no copy; the 1 passed below makes SDL close it, on
    // failure too.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(stream, 1, &format, &buffer, &length)) {
        error = std::string("not a readable WAV file (") + SDL_GetError() + ")";
        return false;
    }
    SDL_FreeWAV(buffer);
    // A frame is one sample for each channel: 16-bit stereo gives 16 / 8 * 2 = 4 bytes, so 176400
    // bytes at 44100 Hz are 44100 frames, or 1 second.
    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    probe.channels = format.channels;
    probe.frequency = format.freq;
    probe.length = static_cast<double>(length / static_cast<Uint32>(frameBytes)) / format.freq;
    return true;
}

// Walks the Ogg pages: the first carries the Vorbis identification header
// (channels, rate), the granule position of the last tells the frame count.
bool ProbeOgg(const std::vector<std::uint8_t>& bytes, Probe& probe, std::string& error) {
    constexpr size_t kHeader = 27;
    constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};
    std::uint64_t frames = 0;
    size_t at = 0;
    bool first = true;
    while (at + kHeader <= bytes.size() && StartsWith(bytes, at, "OggS")) {
        const size_t segments = bytes[at + 26];
        if (at + kHeader + segments > bytes.size()) break;
        size_t body = 0;
        // The body size is the sum of the segment table: entries 255 and 45 make a body of 300
        // bytes.
        for (size_t i = 0; i < segments; ++i) body += bytes[at + kHeader + i];
        const size_t bodyStart = at + kHeader + segments;
        // A page cut off by the end of the file ends the walk; the length then comes from the
        // whole pages before it.
        if (bodyStart + body > bytes.size()) break;
        if (first) {
            // Sixteen bytes cover the marker, the channel count at 11 and the rate at 12 to 15, so
            // the reads below stay inside the body.
            if (body < 16 || !StartsWith(bytes, bodyStart, "\x01vorbis")) {
                error = "an Ogg file without a Vorbis stream";
                return false;
            }
            probe.channels = bytes[bodyStart + 11];
            probe.frequency = static_cast<int>(ReadLittleEndian(bytes, bodyStart + 12, 4));
            first = false;
        }
        const std::uint64_t granule = ReadLittleEndian(bytes, at + 6, 8);
        // A granule with all bits set means that no packet ends on this page, so the earlier count
        // stands.
        if (granule != kNoGranule) frames = granule;
        at = bodyStart + body;
    }
    if (first || probe.channels <= 0 || probe.frequency <= 0) {
        error = "not a readable Ogg Vorbis file";
        return false;
    }
    probe.length = static_cast<double>(frames) / probe.frequency;
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::vector<std::uint8_t> bytes, std::string* error) {
    std::string why;
    Probe probe;
    AudioFormat format = AudioFormat::Wav;
    bool ok = false;
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) {
        ok = ProbeWav(bytes, probe, why);
    } else if (StartsWith(bytes, 0, "OggS")) {
        format = AudioFormat::Ogg;
        ok = ProbeOgg(bytes, probe, why);
    } else {
        why = "neither a WAV nor an OGG file";
    }
    if (!ok) {
        if (error) *error = why;
        return nullptr;
    }
    // The constructor is private, so make_shared could not reach it.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->bytes_.Set(std::move(bytes));
    clip->format_ = format;
    clip->channels_ = probe.channels;
    clip->frequency_ = probe.frequency;
    clip->length_ = probe.length;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const AssetSource& source, std::string_view address) {
    const auto path = source.Resolve(address);
    if (!path) return nullptr;
    auto bytes = source.ReadBytes(*path);
    if (!bytes) return nullptr;
    std::string error;
    auto clip = FromBytes(std::move(*bytes), &error);
    if (!clip) {
        Log::Error("[AUDIO] Clip '" + *path + "' is " + error + ".");
        return nullptr;
    }
    clip->SetAddress(std::string(address));
    // Only the game's own assets are sure to be there to read again.
    if (&source == &AssetSource::Default()) {
        clip->bytes_.SetMake([relative = *path] {
            return AssetSource::Default().ReadBytes(relative).value_or(std::vector<std::uint8_t>{});
        });
    }
    // Comes after SetMake because the backend may let the bytes go at once, which needs a way to
    // read them again.
    AudioBackend::Current().Prepare(*clip);
    return clip;
}

void AudioClip::SetDecoded(std::unique_ptr<Decoded> decoded) const {
    // Null drops an earlier decoded form and keeps the encoded bytes for another try.
    decoded_ = std::move(decoded);
    if (decoded_) LetEncodedBytesGo();
}

}  // namespace platform::audio

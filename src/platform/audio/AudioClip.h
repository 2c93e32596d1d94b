#pragma once
// A sound by address: a WAV or OGG file from the assets folder. Loading checks
// the file and reads its length; the audio backend then decodes it once into
// the device's format and keeps that with the clip, so playing never decodes.
// Once decoded, a clip from the game's assets lets the file's bytes go (the
// decoded sound holds as much again; a silent backend needs only the length)
// and reads them again should a backend of another format ask for them.
#include "platform/assets/Asset.h"
#include "platform/core/RemadeBytes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::audio {

enum class AudioFormat { Wav, Ogg };

class AudioClip : public Asset {
public:
    // What a backend keeps of a decoded clip; freed with the clip.
    class Decoded {
    public:
        virtual ~Decoded() = default;
    };

    // Null, with the reason in *error, when the bytes are neither a WAV nor an OGG Vorbis file.
    static std::shared_ptr<AudioClip> FromBytes(std::vector<std::uint8_t> bytes, std::string* error);
    // Loads through the current audio backend, which decodes the clip at once.
    static std::shared_ptr<AudioClip> Load(const AssetSource& source, std::string_view address);

    AudioFormat Format() const { return format_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    double Length() const { return length_; }  // seconds

    // For backends: the file as read, and the decoded form they stored.
    const std::vector<std::uint8_t>& EncodedBytes() const { return bytes_.Get(); }
    Decoded* GetDecoded() const { return decoded_.get(); }
    void SetDecoded(std::unique_ptr<Decoded> decoded) const;
    // The backend has what it needs of the file (a decoded sound, or its length
    // alone): the bytes go, if the file can be read again.
    void LetEncodedBytesGo() const { bytes_.LetGo(); }
    bool HoldsEncodedBytes() const { return bytes_.Held(); }

private:
    AudioClip() = default;

    // Read again only for a clip of the game's assets; one made from bytes alone keeps them.
    RemadeBytes bytes_;
    AudioFormat format_ = AudioFormat::Wav;
    int channels_ = 0;
    int frequency_ = 0;
    double length_ = 0;
    mutable std::unique_ptr<Decoded> decoded_;
};

}  // namespace platform::audio

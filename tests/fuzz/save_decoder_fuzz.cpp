// The game's save decoder on stored records from nowhere: the storage cipher
// (Base64, salt, vector, Rijndael-256), the JSON inside it, and the three
// records read from that JSON as they are now and as older layouts. The
// first byte picks the layer: 0 sends the rest as the stored text, anything
// else as the decrypted text, so the records are reached without breaking
// the cipher.
#include "platform/core/Settings.h"
#include "player/AchievementData.h"
#include "player/DeviceData.h"
#include "player/Encryption.h"
#include "player/UserData.h"
#include "server/records/RecordJson.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

template <class T>
void Read(const Tamri::Json& json) {
    try {
        (void)Tamri::FromJson<T>(json);
    } catch (const std::exception&) {
    }
    try {
        (void)Tamri::FromJsonLenient<T>(json);
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Settings::Default().Set(std::string(Tamri::Encryption::kPassPhraseSetting), "fuzzing pass phrase");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] == 0) {
        try {
            text = Tamri::Encryption::Decrypt(text);
        } catch (const std::exception&) {
            return 0;
        }
    }
    const Tamri::Json json = Tamri::Json::parse(text, nullptr, false);
    if (json.is_discarded()) return 0;
    Read<Tamri::UserData>(json);
    Read<Tamri::DeviceData>(json);
    Read<Tamri::AchievementData>(json);
    return 0;
}

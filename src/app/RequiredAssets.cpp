/*
 * Checks the game's fonts and sounds by loading each one: the name paired with every enum value is
 * resolved to a path, read into memory and decoded. Fonts go before sounds, and the first failure
 * ends the search, so one message may hide later ones. A returned string describes the failure; an
 * empty optional means all of them decoded.
 */
#include "app/RequiredAssets.h"

#include "data/Enum.h"
#include "platform/assets/AssetSource.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Font.h"

#include <stdexcept>

namespace Tamri {
namespace {

std::optional<std::string> Missing(const platform::AssetSource& source, const std::string& kind,
                                   std::string_view address) {
    return "the required " + kind + " '" + std::string(address) + "' is not among the assets in " + source.Root();
}

std::optional<std::string> FontProblem(const platform::AssetSource& source, std::string_view address) {
    const auto path = source.Resolve(address);
    if (!path) return Missing(source, "font", address);
    auto bytes = source.ReadBytes(*path);
    if (!bytes) return "the required font " + *path + " cannot be read";
    // The font is built only to see whether its bytes parse, then dropped. The constructor signals
    // bad data by throwing, and exceptions of other types pass through to the caller.
    try {
        platform::ui::Font font(std::move(*bytes));
    } catch (const std::invalid_argument& e) {
        return "the required font " + *path + " is " + e.what();
    }
    return std::nullopt;
}

std::optional<std::string> SoundProblem(const platform::AssetSource& source, std::string_view address) {
    const auto path = source.Resolve(address);
    if (!path) return Missing(source, "sound", address);
    auto bytes = source.ReadBytes(*path);
    if (!bytes) return "the required sound " + *path + " cannot be read";
    std::string error;
    // Unlike the font, a clip reports bad data through its error string and a false result, so no
    // try block is needed here.
    if (!platform::audio::AudioClip::FromBytes(std::move(*bytes), &error)) {
        return "the required sound " + *path + " is " + error;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RequiredAssets::FindProblem(const platform::AssetSource& source) {
    for (const auto& [font, name] : EnumValues<Enum::Font>()) {
        if (auto problem = FontProblem(source, name)) return problem;
    }
    for (const auto& [sound, name] : EnumValues<Enum::Sound>()) {
        if (auto problem = SoundProblem(source, name)) return problem;
    }
    return std::nullopt;
}

}  // namespace Tamri

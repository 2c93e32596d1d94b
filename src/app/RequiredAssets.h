#pragma once
// The assets the game cannot do without: the three font faces and every
// sound clip. Without them a text shows blank or a moment stays silent, and
// nothing else would tell, so start-up checks that each can be read.
#include <optional>
#include <string>

namespace platform {
class AssetSource;
}

namespace Tamri {

class RequiredAssets {
public:
    // The first asset that is missing or cannot be read, named with the reason; nothing when all are fine.
    static std::optional<std::string> FindProblem(const platform::AssetSource& source);
};

}  // namespace Tamri

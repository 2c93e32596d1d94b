#pragma once
// `plate-sprint account token [--settings FILE]`: prints a signed ID token of
// the desktop Play Games account, for tools and tests that sign in to the
// game-manager server as the game would.
#include <string>
#include <vector>

namespace Tamri {

// args are the words after "account". Returns the exit status: 0 with the
// token printed, 1 when the settings hold no signing key, 2 for a wrong command line.
int RunAccountCommand(const std::vector<std::string>& args);

}  // namespace Tamri

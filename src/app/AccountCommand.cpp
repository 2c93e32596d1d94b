/*
 * Checks the command line, loads the settings file if one is named, then signs a token for the
 * current time and prints it. Messages go to stderr, so stdout carries the token alone.
 */
#include "app/AccountCommand.h"

#include "platform/core/Settings.h"
#include "platform/services/PlayGames.h"

#include <chrono>
#include <cstdio>

namespace Tamri {

int RunAccountCommand(const std::vector<std::string>& args) {
    constexpr const char* usage = "usage: plate-sprint account token [--settings FILE]\n";
    std::string settingsFile;
    if (args.empty() || args[0] != "token") {
        std::fputs(usage, stderr);
        return 2;
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        // A trailing --settings without a file name fails the bound check and ends in the usage
        // text; if the option is repeated, the last file wins.
        if (args[i] == "--settings" && i + 1 < args.size()) {
            settingsFile = args[++i];
        } else {
            std::fputs(usage, stderr);
            return 2;
        }
    }
    std::string error;
    if (!settingsFile.empty() && !platform::Settings::Default().LoadFile(settingsFile, &error)) {
        std::fprintf(stderr, "plate-sprint: %s\n", error.c_str());
        return 1;
    }
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string token = platform::DesktopPlayGames::SignIdToken(now);
    if (token.empty()) {
        std::fputs("plate-sprint: the settings hold no play_games_key to sign the token with\n", stderr);
        return 1;
    }
    std::printf("%s\n", token.c_str());
    return 0;
}

}  // namespace Tamri

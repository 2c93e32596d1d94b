#pragma once
// The options of the plate-sprint executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tamri {

struct CommandLine {
    bool help = false;
    bool headless = false;
    double frameTime = 1.0 / 60.0;
    double seconds = 0;  // 0: no limit (the option itself takes only a positive number)
    // The window's (or headless picture's) size in pixels; the game plays in landscape only.
    int width = 1280;
    int height = 720;
    std::optional<std::uint32_t> seed;
    std::string settingsFile;
    std::string assetsDir;
    bool tv = false;
    std::string reportFile;
    std::string screenshotFile;
    double screenshotAt = 0;
    // Seats sample customers and sets dishes out, for pictures of the restaurant.
    bool demo = false;
    // "run": a shift starts at once (the only choice until the main menu exists).
    std::string start;
    bool autoplay = false;

    // Throws CommandLineError with a message for the user.
    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

struct CommandLineError {
    std::string message;
};

}  // namespace Tamri

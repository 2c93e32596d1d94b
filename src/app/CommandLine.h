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
    // "splash" (empty), "menu", "run" (a shift at once) or "room" (the restaurant alone).
    std::string start;
    bool autoplay = false;
    // A tester's script of steps (docs/testing-from-outside.md).
    std::string scriptFile;
    // What a tester varies beside the settings: the server's address or
    // "none", whether the device has Play services, the language.
    std::string server;
    std::string playServices;
    std::string language;
    // "off": a new player's tutorial counts as done (tests of what lies past it).
    std::string tutorial;
    // Where the player's records are kept, instead of the platform's data folder.
    std::string dataDir;

    // Throws CommandLineError with a message for the user.
    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

struct CommandLineError {
    std::string message;
};

}  // namespace Tamri

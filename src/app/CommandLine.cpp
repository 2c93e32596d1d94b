/*
 * Turns a list of command-line words into a CommandLine, or throws a CommandLineError that names
 * the option or text at fault. Parse walks the words once and looks each up in two tables, one of
 * bare flags and one of options that take the next word as their value. The setters there write
 * straight into the result, with numbers, sizes and picture names going through the checkers above
 * Parse first. Two rules that tie options together run after the loop, so they hold in whatever
 * order the options came. Paths and the server are stored as typed, without a look at whether they
 * exist.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace Tamri {
namespace {

// Reads the whole text as one finite number, with a point for the decimals in every locale, as
// from_chars does. The flag positive decides about zero: --seconds 0 is refused, while --at 0 is
// accepted.
double ParseNumber(const std::string& option, const std::string& text, bool positive) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end means trailing text, so '5s' fails although 5 was read. from_chars
    // also accepts 'inf' and 'nan', which the finite test turns away; NaN would otherwise pass,
    // since both comparisons are false for it.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value) ||
        (positive ? value <= 0 : value < 0)) {
        throw CommandLineError{option + " needs a " + (positive ? "positive" : "non-negative") +
                               " number, not '" + text + "'"};
    }
    return value;
}

// The unsigned 32-bit target does the range check: 4294967296 is reported as out of range, and
// '-1' fails because no minus sign is read for an unsigned type.
std::uint32_t ParseSeed(const std::string& text) {
    std::uint32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        throw CommandLineError{"--seed needs a whole number from 0 to 4294967295, not '" + text + "'"};
    }
    return value;
}

// The narrowest shape the room and the panels are laid out for; the phones and TVs the
// game ships on are all wider.
constexpr double kNarrowestAspect = 4.0 / 3.0;

// Writes to line only when both halves pass, so a refused size leaves it unchanged. In '1280x720'
// the 'x' is at 4: the width is read from characters 0 to 3 and the height from 5 to the end.
void ParseSize(const std::string& text, CommandLine& line) {
    const auto by = text.find('x');
    int width = 0, height = 0;
    const char* end = text.data() + text.size();
    // The test for npos must come first, because the two reads use by as an offset into the text.
    // The error codes are not looked at: an empty or overflowing half leaves its 0 in place, which
    // the range test below refuses. A second 'x', as in '800x600x2', stops the height short of the
    // end.
    const bool read = by != std::string::npos &&
                      std::from_chars(text.data(), text.data() + by, width).ptr == text.data() + by &&
                      std::from_chars(text.data() + by + 1, end, height).ptr == end;
    if (!read || width < 320 || height < 240 || width > 8192 || height > 8192) {
        throw CommandLineError{"--size needs WIDTHxHEIGHT in pixels, from 320x240 to 8192x8192, not '" + text + "'"};
    }
    // Half a pixel of slack lets a width that was rounded down pass: a height of 1024 needs
    // 1365.33, so 1365 is accepted and 1364 refused.
    if (width < height * kNarrowestAspect - 0.5) {
        throw CommandLineError{"--size " + text +
                               " is too narrow: the game plays in landscape, from 4:3 (1024x768) to wider"};
    }
    line.width = width;
    line.height = height;
}

// The picture's format follows its file name, so that a viewer opening it finds what the name says.
std::string CheckPictureName(const std::string& file) {
    // The last dot counts, so 'run.1.png' is a PNG. A name without a dot gets an empty extension
    // and is refused below.
    const auto dot = file.rfind('.');
    std::string extension = dot == std::string::npos ? "" : file.substr(dot + 1);
    // tolower is undefined for a negative char, hence the cast to unsigned char. Only the copy is
    // lowered: 'Shot.PNG' passes and is returned as typed.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != "png" && extension != "jpg" && extension != "jpeg") {
        throw CommandLineError{"--screenshot writes PNG or JPEG: the file name must end in .png, .jpg or .jpeg, not '" +
                               file + "'"};
    }
    return file;
}

}  // namespace

// This text is kept in step by hand with the tables in Parse and the defaults in CommandLine.h,
// such as 0.016667 for 1.0 / 60.0. The data, account and save commands it lists are not options:
// Parse itself would refuse those words as unknown.
std::string CommandLine::Usage() {
    return "Usage: plate-sprint [options]\n"
           "       plate-sprint data check [--assets DIR]\n"
           "       plate-sprint account token [--settings FILE]   print the desktop account's ID token\n"
           "  --help              show this text\n"
           "  --headless          run without a window, with a fixed frame time\n"
           "  --frame-time S      headless frame time in seconds (default 0.016667)\n"
           "  --seconds S         stop after S (> 0) seconds of game time; without it the game runs\n"
           "                      until the window closes or the process gets SIGINT or SIGTERM\n"
           "  --size WxH          window (or headless picture) size in pixels (default 1280x720);\n"
           "                      landscape from 4:3 to wider\n"
           "  --seed N            seed the random generator (a replayable run)\n"
           "  --settings FILE     read the settings from FILE\n"
           "  --assets DIR        read the assets from DIR (default: next to the executable)\n"
           "  --tv                behave as on a TV: arrow keys and Enter stand for the remote\n"
           "  --report FILE       write a JSON report at exit (checked writable at start)\n"
           "  --screenshot FILE   write the frame at the time of --at to FILE (.png or .jpg) and stop\n"
           "  --at S              game time in seconds of the screenshot (default 0: the first frame)\n"
           "  --demo              seat sample customers and set dishes out (implied by --screenshot\n"
           "                      unless --start is given)\n"
           "  --start WHERE       splash (default): the splash, the loading screen, the main menu;\n"
           "                      menu: the same without the splash; run: a shift at once, the next\n"
           "                      after each game over; room: only the restaurant, for pictures\n"
           "  --autoplay          a bot plays shift after shift through the player's own input (with\n"
           "                      --start menu or splash it taps its way through the menus too)\n"
           "  --script FILE       perform the steps of a JSON script, then stop (exit 3 when a step\n"
           "                      cannot be done); see docs/testing-from-outside.md\n"
           "  --server URL|none   the game-manager server to use, or none (no connection)\n"
           "  --play-services on|off  whether the device has Play services\n"
           "  --language en|id    the language of the texts\n"
           "  --tutorial on|off   off: a new player starts as one who has been through the tutorial\n"
           "  --data-dir DIR      keep the player's records in DIR (default: $XDG_DATA_HOME/plate-sprint,\n"
           "                      else ~/.local/share/plate-sprint)\n"
           "Commands: plate-sprint data check ... | plate-sprint save path|export [KEY]|import FILE\n";
}

// An option given twice overwrites its earlier value, so the last one wins. --help is only
// recorded, and a mistake elsewhere on the line still throws.
CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine line;
    using Setter = std::function<void(const std::string&)>;
    // The setters hold line by reference, so neither table may be kept beyond this call.
    const std::map<std::string, Setter> withValue = {
        {"--frame-time", [&](const std::string& v) { line.frameTime = ParseNumber("--frame-time", v, true); }},
        {"--seconds", [&](const std::string& v) { line.seconds = ParseNumber("--seconds", v, true); }},
        {"--size", [&](const std::string& v) { ParseSize(v, line); }},
        {"--seed", [&](const std::string& v) { line.seed = ParseSeed(v); }},
        {"--settings", [&](const std::string& v) { line.settingsFile = v; }},
        {"--assets", [&](const std::string& v) { line.assetsDir = v; }},
        {"--report", [&](const std::string& v) { line.reportFile = v; }},
        {"--screenshot", [&](const std::string& v) { line.screenshotFile = CheckPictureName(v); }},
        {"--at", [&](const std::string& v) { line.screenshotAt = ParseNumber("--at", v, false); }},
        {"--script", [&](const std::string& v) { line.scriptFile = v; }},
        {"--server", [&](const std::string& v) { line.server = v; }},
        {"--data-dir", [&](const std::string& v) { line.dataDir = v; }},
        {"--play-services", [&](const std::string& v) {
             // The choices are checked here but kept as text, so that an empty string can still
             // mean that the option was not given.
             if (v != "on" && v != "off") throw CommandLineError{"--play-services is on or off, not '" + v + "'"};
             line.playServices = v;
         }},
        {"--tutorial", [&](const std::string& v) {
             if (v != "on" && v != "off") throw CommandLineError{"--tutorial is on or off, not '" + v + "'"};
             line.tutorial = v;
         }},
        {"--language", [&](const std::string& v) {
             if (v != "en" && v != "id") throw CommandLineError{"--language is en or id, not '" + v + "'"};
             line.language = v;
         }},
        {"--start", [&](const std::string& v) {
             if (v != "run" && v != "menu" && v != "splash" && v != "room") {
                 throw CommandLineError{"--start knows 'splash', 'menu', 'run' and 'room', not '" + v + "'"};
             }
             line.start = v;
         }},
    };
    const std::map<std::string, std::function<void()>> flags = {
        {"--help", [&] { line.help = true; }},
        {"--headless", [&] { line.headless = true; }},
        {"--tv", [&] { line.tv = true; }},
        {"--demo", [&] { line.demo = true; }},
        {"--autoplay", [&] { line.autoplay = true; }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A flag uses up one word; an option with a value uses two, the second being stepped over
        // by the ++i below.
        if (auto flag = flags.find(arg); flag != flags.end()) {
            flag->second();
            continue;
        }
        auto option = withValue.find(arg);
        if (option == withValue.end()) throw CommandLineError{"unknown option '" + arg + "'"};
        // Must come before args[++i], which would read past the end. The next word is taken
        // whatever it looks like: in '--seed --tv' the value is '--tv', which ParseSeed then
        // refuses.
        if (i + 1 >= args.size()) throw CommandLineError{arg + " needs a value"};
        option->second(args[++i]);
    }
    // A picture of the room alone shows the sample moment; a shift shows itself.
    if (!line.screenshotFile.empty() && line.start.empty()) line.demo = true;
    // The bot plays shifts: one started at once, unless it is to go through the menu.
    if (line.autoplay && line.start != "menu" && line.start != "splash") line.start = "run";
    return line;
}

}  // namespace Tamri

// gamemanager: the reference game-manager and content server of Plate Sprint.
#include "DesignTables.h"
#include "GameManager.h"
#include "HttpFrontend.h"
#include "ServerSettings.h"
#include "OpenStorage.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: gamemanager --settings FILE [--port N] [--assets DIR]\n"
    "       gamemanager --write-settings FILE [--port N]\n"
    "\n"
    "Serves the game-manager protocol (api/v2/request, app-status) and the\n"
    "content server's form (api/v1/request) on the address of the settings.\n"
    "\n"
    "  --settings FILE        the settings shared with the game (docs/settings.md)\n"
    "  --port N               listen on port N instead of the settings' port;\n"
    "                         0 picks a free one. The port is printed on the first line.\n"
    "  --assets DIR           the folder holding data/ with the design tables\n"
    "                         (default: the settings' 'assets', else assets/ beside\n"
    "                         the executable or one folder up)\n"
    "  --write-settings FILE  draw fresh secrets into a new settings file and stop\n"
    "  --help                 this text\n";

int Fail(const std::string& message) {
    std::fprintf(stderr, "gamemanager: %s\n", message.c_str());
    return 1;
}

// The build tree keeps the executable one folder below the copied assets.
std::string AssetsNearExecutable() {
    // The error_code overload keeps an unreadable link from throwing; the answer is then assets in
    // the working directory.
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "assets";
    // Nearest folder first: for /a/bin/gamemanager it tries /a/bin/assets/data, then
    // /a/assets/data. An assets folder without data in it is passed over.
    for (const auto& dir : {exe.parent_path(), exe.parent_path().parent_path()}) {
        if (std::filesystem::is_directory(dir / "assets" / "data")) return (dir / "assets").string();
    }
    return (exe.parent_path() / "assets").string();
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadPolicy(const std::string& assets) {
    std::ifstream in(assets + "/data/PrivacyPolicy.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Options {
    bool help = false;
    std::string settings;
    std::string writeSettings;
    std::string assets;
    // Unset means the option was absent; 0 cannot say that, since it asks for a free port.
    std::optional<int> port;
};

Options Parse(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Taking a value moves i onto it, so the loop's own ++i lands on the next option: for
        // --port 0 --help, i goes from 0 to 1 here and to 2 in the loop.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::runtime_error(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--settings") {
            options.settings = value();
        } else if (arg == "--write-settings") {
            options.writeSettings = value();
        } else if (arg == "--assets") {
            options.assets = value();
        } else if (arg == "--port") {
            const std::string& text = value();
            std::size_t used = 0;
            int port = -1;
            try {
                port = std::stoi(text, &used);
            } catch (const std::exception&) {
            }
            // stoi stops at the first character it cannot use, so used must reach the end: 80x
            // gives 80 with used 2 of 3 and is refused. Text without a number, or with one too
            // large for int, throws and leaves port at -1. That also refuses an empty value, where
            // used and size are both 0.
            if (used != text.size() || port < 0 || port > 65535) throw std::runtime_error("--port needs 0 … 65535");
            options.port = port;
        } else {
            throw std::runtime_error("unknown option '" + arg + "'");
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gamemanager: %s\n%s", e.what(), kUsage);
        // Status 2 stands for a wrong command line, 1 for a run that failed.
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    try {
        if (!options.writeSettings.empty()) {
            gamemanager::ServerSettings::WriteFresh(options.writeSettings, options.port.value_or(8480));
            return 0;
        }
        if (options.settings.empty()) {
            std::fprintf(stderr, "gamemanager: --settings FILE is needed\n%s", kUsage);
            return 2;
        }
        auto settings = gamemanager::ServerSettings::Load(options.settings);
        // The option beats the settings file, and the search near the executable runs only if both
        // are empty.
        if (!options.assets.empty()) settings.assetsDir = options.assets;
        if (settings.assetsDir.empty()) settings.assetsDir = AssetsNearExecutable();
        // Locals are destroyed in reverse order, so the frontend goes first, while the manager and
        // storage still exist; its callback uses storage by reference.
        const auto tables = gamemanager::DesignTables::Load(settings.assetsDir + "/data");
        const auto storage = gamemanager::OpenStorage(settings);
        gamemanager::GameManager manager(settings, tables, *storage, gamemanager::GameManager::SystemClock);
        gamemanager::HttpFrontend frontend(settings, manager, "Privacy Policy", ReadPolicy(settings.assetsDir),
                                           [&] { return storage->Answers(); });

        // Stop on SIGINT or SIGTERM from a thread of its own: a signal handler
        // may not stop the server.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        // Threads inherit the mask, so it has to be set before the stopper starts: sigwait needs
        // its signals blocked, and an unblocked SIGTERM would by default end the process at once.
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        const int port = frontend.Bind(options.port.value_or(settings.port));
        if (port < 0) return Fail("cannot listen on " + settings.address + ":" + std::to_string(settings.port));
        std::printf("%d\n", port);
        // Into a pipe stdout is fully buffered, so without the flush a program waiting for the
        // port would see nothing.
        std::fflush(stdout);
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&signals, &signal);
            frontend.Stop();
        });
        frontend.Serve();
        // Serve also ends without a signal when the listening socket fails; wake the stopper then.
        pthread_kill(stopper.native_handle(), SIGTERM);
        // The stopper uses signals and frontend by reference, so it must end before they go. If a
        // signal stopped the server, sigwait has already returned and the extra SIGTERM changes
        // nothing.
        stopper.join();
        return 0;
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}

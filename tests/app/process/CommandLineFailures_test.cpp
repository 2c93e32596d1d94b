// The executable's own answers to outputs it cannot write, options it
// cannot honour and signals: a failure is never reported as success.
#include "support/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testsupport::GameProcess;

// Each test gets a folder of its own, made in the constructor and removed with its contents in the
// destructor. The process id in the name keeps test programs running side by side apart; tests
// within one program reuse the path one after another, so no test finds files left by the one
// before.
struct CommandLineFailures : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("plate-cli-" + std::to_string(::getpid()));
    CommandLineFailures() { fs::create_directories(dir); }
    ~CommandLineFailures() override { fs::remove_all(dir); }

    // Parses with exceptions off: a missing, empty or malformed file gives a discarded value
    // instead of a throw. That value is not an object, so contains() answers false on it but
    // value() throws; assert is_object() first where a readable message matters.
    static nlohmann::json ReadJson(const fs::path& path) {
        std::ifstream in(path);
        return nlohmann::json::parse(in, nullptr, false);
    }
};

TEST_F(CommandLineFailures, AnOutputThatCannotBeWrittenFailsWithItsNameAndNoUsage) {
    const std::string missingDir = (dir / "no-such-dir" / "r.json").string();
    // A full disk, under a name that says PNG.
    const std::string fullPicture = (dir / "full.png").string();
    // Opening the link succeeds and only the writing fails, as on a disk that fills up. The .png
    // ending gets the name past the choice of format, so the failure comes from the write itself.
    fs::create_symlink("/dev/full", fullPicture);
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    // The output option and its path come last in each case, since the trace below names a case by
    // its last two arguments.
    const std::vector<Case> cases = {
        {{"--headless", "--seconds", "0.5", "--report", "/dev/full"}, "/dev/full"},
        {{"--headless", "--seconds", "0.5", "--report", missingDir}, missingDir},
        {{"--headless", "--size", "320x240", "--screenshot", fullPicture}, fullPicture},
    };
    for (const Case& c : cases) {
        std::string output;
        const int status = GameProcess::Run(c.args, &output);
        SCOPED_TRACE(c.args[c.args.size() - 2] + " " + c.args.back());
        EXPECT_NE(status, 0) << output;
        EXPECT_NE(output.find(c.named), std::string::npos) << output;
        EXPECT_EQ(output.find("Screenshot written"), std::string::npos) << output;
        // The options themselves were in order, so the usage text would point the user at the
        // wrong cause.
        EXPECT_EQ(output.find("Usage:"), std::string::npos) << output;
    }
}

TEST_F(CommandLineFailures, AnUnwritableReportIsFoundBeforeTheRun) {
    // Found late, this would run a long shift first and then fail.
    std::string output;
    // The folder x is never created, so the report cannot be opened. Status 1 stands for an output
    // that failed; refused options end with 2, as a later test expects.
    const int status =
        GameProcess::Run({"--headless", "--autoplay", "--seconds", "100000", "--report", (dir / "x" / "r.json").string()},
                         &output);
    EXPECT_EQ(status, 1) << output;
    EXPECT_EQ(output.find("Ran "), std::string::npos) << "frames ran before the failure: " << output;
}

TEST_F(CommandLineFailures, APictureIsWrittenInTheFormatItsNameSays) {
    struct Case {
        std::string name;
        std::vector<unsigned char> magic;
    };
    // The upper-case .JPEG must choose the same format as .jpg, so the ending has to be matched
    // without regard to case.
    const std::vector<Case> cases = {
        {"room.png", {0x89, 'P', 'N', 'G'}},
        {"room.jpg", {0xFF, 0xD8, 0xFF}},
        {"room.JPEG", {0xFF, 0xD8, 0xFF}},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / c.name;
        std::string output;
        ASSERT_EQ(GameProcess::Run({"--headless", "--size", "320x240", "--screenshot", file.string()}, &output), 0)
            << output;
        std::ifstream in(file, std::ios::binary);
        // Sized to the expected bytes and filled with zeros, so a missing or shorter file leaves
        // zeros behind and fails the comparison.
        std::vector<unsigned char> head(c.magic.size());
        in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, c.magic) << c.name;
    }
}

TEST_F(CommandLineFailures, OptionsThatCannotBeHonouredAreRefusedAtOnce) {
    // The refused option stands second to last in each case, with its value after it, because the
    // loop looks for that option's name in the output. The size 720x1280 is well formed and still
    // refused: it stands alone here, while the runs that accept a size also give --screenshot or
    // --start run.
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--screenshot", (dir / "room.gif").string()},
        {"--headless", "--seconds", "0"},
        {"--size", "720x1280"},
        {"--size", "wide"},
    };
    for (const auto& args : cases) {
        std::string output;
        EXPECT_EQ(GameProcess::Run(args, &output), 2) << args.back() << ": " << output;
        EXPECT_NE(output.find(args[args.size() - 2]), std::string::npos) << output;
    }
    // The refusal has to come before the picture's file is opened, or an empty room.gif would be
    // left behind.
    EXPECT_FALSE(fs::exists(dir / "room.gif"));
}

TEST_F(CommandLineFailures, AStopSignalEndsAHeadlessRunWithItsReport) {
    // The exit status follows the shell's convention of 128 plus the signal's number: 130 for
    // SIGINT (2) and 143 for SIGTERM (15).
    for (int signal : {SIGINT, SIGTERM}) {
        const fs::path report = dir / ("r" + std::to_string(signal) + ".json");
        const fs::path settings = dir / "debug.json";
        // The unnamed stream closes at the end of this statement, so the settings are on disk
        // before the game starts and reads them.
        std::ofstream(settings) << R"({"log_level": "debug"})";
        GameProcess game({"--headless", "--autoplay", "--settings", settings.string(), "--report", report.string()});
        // Signalled once the bot has served a group (a debug line), so that frames are running, not the start-up.
        for (int i = 0; i < 1200 && game.Output().find("[ACHIEVEMENT]") == std::string::npos; ++i) {
            // 1200 waits of 50 ms give the bot about a minute. If the line never appears the
            // signal is sent anyway, and the expectations below print the game's output.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 128 + signal) << game.Output();
        const auto json = ReadJson(report);
        ASSERT_TRUE(json.is_object()) << game.Output();
        EXPECT_GT(json.value("frames", 0), 0);
        EXPECT_EQ(json.value("stop_signal", 0), signal);
        EXPECT_TRUE(json.contains("runs"));
    }
}

TEST_F(CommandLineFailures, TheReportTellsTheGameTimeTheGameReallyAdvanced) {
    // Each frame of a second is held to the game's step cap of a third of a second.
    const fs::path report = dir / "r.json";
    std::string output;
    ASSERT_EQ(GameProcess::Run({"--headless", "--frame-time", "1", "--seconds", "4", "--report", report.string()},
                               &output),
              0)
        << output;
    const auto json = ReadJson(report);
    // Four seconds at a third of a second per frame make 12 frames. The tolerance of 0.34 is one
    // such step; adding up the requested frame time instead would give 12 seconds for the same 12
    // frames.
    EXPECT_NEAR(json.value("game_seconds", 0.0), 4.0, 0.34);
    EXPECT_EQ(json.value("frames", 0), 12);
}

TEST_F(CommandLineFailures, TheReportTellsWhenTheFirstFrameWasDrawnAndThePeakMemory) {
    // Windowed through the offscreen driver, the run draws; headless, nothing is drawn and no time is claimed.
    struct Case {
        std::vector<std::string> args;
        bool draws;
    };
    const std::vector<Case> cases = {
        {{"--start", "run", "--size", "320x240", "--seconds", "0.3"}, true},
        {{"--headless", "--start", "run", "--seconds", "0.3"}, false},
    };
    for (const Case& c : cases) {
        // Both cases write to the same file. Were the headless run to leave the earlier report in
        // place, the first-frame figure in it would fail that case.
        const fs::path report = dir / "figures.json";
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--report", report.string()});
        std::string output;
        ASSERT_EQ(GameProcess::Run(args, &output), 0) << output;
        const auto json = ReadJson(report);
        SCOPED_TRACE(c.draws ? "drawn" : "headless");
        EXPECT_EQ(json.contains("first_frame_wall_seconds"), c.draws);
        if (c.draws) {
            // Counted from this process's exec, not from the machine's boot.
            EXPECT_GT(json.value("first_frame_wall_seconds", 0.0), 0.0);
            EXPECT_LT(json.value("first_frame_wall_seconds", 0.0), 60.0);
        }
        EXPECT_GT(json.value("peak_rss_mb", 0.0), 1.0);
    }
}

}  // namespace

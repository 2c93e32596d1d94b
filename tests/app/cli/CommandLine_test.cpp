/*
 * Checks how argument lists become a CommandLine: options read into fields, settings that follow
 * from others, and wrong input refused with a CommandLineError. Each case calls Parse on its own
 * list, so no state passes from one to the next.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using Tamri::CommandLine;
using Tamri::CommandLineError;

// Gives many options in one list, so an option that took the wrong number of arguments would upset
// those after it.
TEST(CommandLine, ReadsEveryOption) {
    const CommandLine line = CommandLine::Parse({"--headless", "--frame-time", "0.05", "--seconds", "10", "--seed", "42",
                                                 "--settings", "s.json", "--assets", "a", "--tv", "--report", "r.json"});
    EXPECT_TRUE(line.headless);
    EXPECT_DOUBLE_EQ(line.frameTime, 0.05);
    EXPECT_DOUBLE_EQ(line.seconds, 10);
    EXPECT_EQ(line.seed, 42u);
    EXPECT_EQ(line.settingsFile, "s.json");
    EXPECT_EQ(line.assetsDir, "a");
    EXPECT_TRUE(line.tv);
    EXPECT_EQ(line.reportFile, "r.json");
}

TEST(CommandLine, AScreenshotTakesAFileATimeAndStagesTheDemo) {
    const CommandLine line = CommandLine::Parse({"--headless", "--screenshot", "r.png", "--at", "3"});
    EXPECT_EQ(line.screenshotFile, "r.png");
    EXPECT_DOUBLE_EQ(line.screenshotAt, 3);
    EXPECT_TRUE(line.demo);
    // The demo is off by default; --demo or a screenshot turns it on.
    EXPECT_FALSE(CommandLine::Parse({"--headless"}).demo);
    EXPECT_TRUE(CommandLine::Parse({"--demo"}).demo);
}

TEST(CommandLine, RejectsWrongOptionsAndValuesWithAMessage) {
    // Covers unknown options, missing values, numbers out of range or not numbers, and wrong
    // picture names. 99999999999 is more than 32 bits can hold; 720x1280 is upright, and 1000x800
    // is 1.25 wide to 1 high, narrower than 4:3.
    const std::vector<std::vector<std::string>> bad = {
        {"--nope"}, {"--seconds"}, {"--seconds", "-1"}, {"--seconds", "ten"}, {"--frame-time", "0"},
        {"--seed", "-3"}, {"--seed", "99999999999"}, {"--frame-time", "nan"}, {"--at", "-1"}, {"--screenshot"},
        {"--seconds", "0"}, {"--screenshot", "room.gif"}, {"--screenshot", "room"}, {"--size", "1280"},
        {"--size", "1280x"}, {"--size", "x720"}, {"--size", "100x80"}, {"--size", "720x1280"}, {"--size", "1000x800"},
    };
    for (const auto& args : bad) {
        // Catches the error by hand because its message is checked as well; an accepted list is
        // reported by its first argument.
        try {
            CommandLine::Parse(args);
            ADD_FAILURE() << "accepted " << args[0];
        } catch (const CommandLineError& e) {
            EXPECT_FALSE(e.message.empty());
        }
    }
}

}  // namespace

namespace {

TEST(CommandLine, AWindowSizeIsAnyLandscapeShapeFromFourByThree) {
    // 1024x768 and 320x240 are exactly 4:3, the narrowest shape allowed, so the limit itself must
    // pass.
    const std::vector<std::tuple<std::string, int, int>> sizes = {
        {"1024x768", 1024, 768}, {"1280x720", 1280, 720}, {"2560x1080", 2560, 1080}, {"320x240", 320, 240}};
    for (const auto& [text, width, height] : sizes) {
        const Tamri::CommandLine line = Tamri::CommandLine::Parse({"--size", text});
        EXPECT_EQ(line.width, width) << text;
        EXPECT_EQ(line.height, height) << text;
    }
    // The picture's ending is accepted in capitals, and the name is kept as typed.
    EXPECT_EQ(Tamri::CommandLine::Parse({"--screenshot", "a.JPG"}).screenshotFile, "a.JPG");
}

TEST(CommandLine, TheUsageListsEveryOptionOnALineOfItsOwn) {
    const std::string usage = Tamri::CommandLine::Usage();
    for (const char* option : {"--headless", "--frame-time", "--seconds", "--size", "--seed", "--settings", "--assets",
                               "--tv", "--report", "--screenshot", "--at", "--demo", "--start", "--autoplay"}) {
        // The line break and two spaces before the option demand a line of its own; the space
        // after it keeps a longer option with the same beginning from matching.
        EXPECT_NE(usage.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    }
}

TEST(CommandLine, AShiftStartsOnRequestAndTheBotImpliesIt) {
    EXPECT_EQ(Tamri::CommandLine::Parse({"--start", "run"}).start, "run");
    EXPECT_EQ(Tamri::CommandLine::Parse({"--autoplay"}).start, "run");
    // A known option with an unknown value is refused as well, not ignored.
    EXPECT_THROW(Tamri::CommandLine::Parse({"--start", "shop"}), Tamri::CommandLineError);
    // A picture of the room alone stages the sample; a shift shows itself.
    EXPECT_TRUE(Tamri::CommandLine::Parse({"--screenshot", "a.png"}).demo);
    // The same screenshot with a start given: the start takes away the demo that the picture alone
    // would imply.
    EXPECT_FALSE(Tamri::CommandLine::Parse({"--start", "run", "--screenshot", "a.png"}).demo);
}

}  // namespace

// A copy of the build's assets with one required file broken: start-up must
// name that file, never start with a blank text or a silent moment.
#include "app/DataCommand.h"
#include "app/RequiredAssets.h"
#include "platform/assets/AssetSource.h"
#include "platform/ui/Font.h"

#include "support/GameProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Gives each test its own full copy of the assets to damage, so the build's folder stays
// untouched. The copy is removed when the test ends.
struct RequiredAssetsTest : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("plate-assets-" + std::to_string(::getpid()));

    RequiredAssetsTest() {
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(root);
        fs::copy(PLATE_TEST_ASSETS, root, fs::copy_options::recursive);
    }
    ~RequiredAssetsTest() override { fs::remove_all(root); }

    // Keeps the first bytes of a file. 0 leaves it empty but present, which is a different case
    // from Remove; a keep beyond the end changes nothing.
    void Truncate(const std::string& file, size_t keep) const {
        std::ifstream in(root / file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        // Opening with trunc empties the file, so its bytes have to be in memory by now.
        std::ofstream(root / file, std::ios::binary | std::ios::trunc) << bytes.substr(0, keep);
    }
    // Takes the file out of the folder and out of the index, as a build that lost it would.
    void Remove(const std::string& file) const {
        fs::remove(root / file);
        std::ifstream in(root / "index.txt");
        std::string kept, line;
        while (std::getline(in, line)) {
            // Only a line equal to the whole relative path is dropped, so the name must be written
            // just as the index has it.
            if (line != file) kept += line + "\n";
        }
        in.close();
        std::ofstream(root / "index.txt", std::ios::trunc) << kept;
    }

    // Makes a new source at each call, so the check looks at the folder as it stands after the
    // latest damage. No value means that nothing was found.
    std::optional<std::string> Problem() const {
        platform::AssetSource source;
        EXPECT_TRUE(source.SetRoot(root.string()));
        return Tamri::RequiredAssets::FindProblem(source);
    }
};

// The control for the tests below: with the untouched copy there is no problem, so what they find
// comes from their own damage.
TEST_F(RequiredAssetsTest, TheBuildsAssetsAreComplete) { EXPECT_EQ(Problem(), std::nullopt); }

TEST_F(RequiredAssetsTest, AMissingOrBrokenFontOrSoundIsNamed) {
    struct Case {
        std::function<void(const RequiredAssetsTest&)> breakIt;
        std::string named;
    };
    // A damaged file is expected by its path, a removed one by its bare name, such as 'Calibri'.
    // The expected texts are parts of the message, so its remaining words may vary.
    const std::vector<Case> cases = {
        {[](const RequiredAssetsTest& t) { t.Truncate("fonts/RifficFree.ttf", 20000); },
         "fonts/RifficFree.ttf is not a whole TrueType font"},
        {[](const RequiredAssetsTest& t) { t.Truncate("fonts/Arial.ttf", 0); }, "fonts/Arial.ttf"},
        {[](const RequiredAssetsTest& t) { t.Remove("fonts/Calibri.ttf"); }, "font 'Calibri' is not among the assets"},
        {[](const RequiredAssetsTest& t) { t.Remove("audio/Crash.wav"); }, "sound 'Crash' is not among the assets"},
        {[](const RequiredAssetsTest& t) { t.Truncate("audio/Combo.wav", 30); }, "audio/Combo.wav is "},
    };
    for (const Case& c : cases) {
        // Starts each case from a whole copy; otherwise the damage of the first case would still
        // be there and could be reported in place of the next.
        fs::remove_all(root);
        fs::copy(PLATE_TEST_ASSETS, root, fs::copy_options::recursive);
        c.breakIt(*this);
        EXPECT_THAT(Problem().value_or("(no problem found)"), ::testing::HasSubstr(c.named));
    }
}

TEST_F(RequiredAssetsTest, AFontCutOffAnywhereIsRefusedBeforeItIsRead) {
    std::ifstream in(root / "fonts/RifficFree.ttf", std::ios::binary);
    const std::vector<std::uint8_t> whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Lengths from an empty file to one byte short of the whole, so both early cuts and the
    // smallest possible loss must be refused by the constructor.
    for (size_t keep : {size_t{0}, size_t{8}, size_t{15}, size_t{100}, whole.size() / 2, whole.size() - 1}) {
        EXPECT_THROW(platform::ui::Font(std::vector<std::uint8_t>(whole.begin(), whole.begin() + keep)),
                     std::invalid_argument)
            << keep << " bytes";
    }
    // The same bytes uncut must load, or the refusals above would prove nothing.
    EXPECT_NO_THROW(platform::ui::Font{whole});
}

// Runs the real program as a process of its own: the exit status must be 1 and the output must
// name the file.
TEST_F(RequiredAssetsTest, TheGameStopsAtStartWithTheBrokenAssetsName) {
    Truncate("fonts/RifficFree.ttf", 20000);
    std::string output;
    // Headless and limited to one second, so the run needs no window and stays short even if
    // start-up were to succeed.
    const int status =
        testsupport::GameProcess::Run({"--headless", "--seconds", "1", "--assets", root.string()}, &output);
    EXPECT_EQ(status, 1) << output;
    EXPECT_THAT(output, ::testing::HasSubstr("fonts/RifficFree.ttf"));
    // The designers' check of the assets finds it too, without starting the game.
    EXPECT_EQ(Tamri::RunDataCommand({"check", "--assets", root.string()}, PLATE_TEST_ASSETS), 1);
}

}  // namespace

/*
 * Builds a scratch copy of the shipped assets that a test may damage, and reads single shipped
 * files as text. The constructor copies the files, Edit and Remove change them, and Source then
 * lists what is left and hands out an asset source on that folder. Changes to the set of files
 * therefore belong before the call to Source. The destructor deletes the folder, so a source must
 * not be read after its copy is gone.
 */
#include "CatalogueFixture.h"

#include <unistd.h>
#include <fstream>
#include <sstream>

namespace cataloguetest {
namespace fs = std::filesystem;

std::string ShippedText(const std::string& file) {
    std::ifstream in(fs::path(PLATE_TEST_ASSETS) / file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Process id and object address together keep test processes running side by side, and copies
// alive at the same time, in separate folders. The walk reaches a folder before its contents, so
// the target folder exists when a file is copied. The shipped index is left out because WriteIndex
// makes a new one.
CatalogueCopy::CatalogueCopy(bool everything)
    : root_(fs::temp_directory_path() / ("catalogue-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
    const fs::path shipped(PLATE_TEST_ASSETS);
    for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
        const fs::path relative = fs::relative(entry.path(), shipped);
        const std::string top = relative.begin()->string();
        if (!everything && top != "data" && top != "localization") continue;
        if (entry.is_directory())
            fs::create_directories(root_ / relative);
        else if (relative != "index.txt")
            fs::copy_file(entry.path(), root_ / relative);
    }
}

CatalogueCopy::~CatalogueCopy() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void CatalogueCopy::Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
    std::ifstream in(root_ / file);
    // The whole file is parsed before the output stream below truncates it.
    nlohmann::json json = nlohmann::json::parse(in);
    edit(json);
    std::ofstream(root_ / file) << json.dump(1);
}

void CatalogueCopy::Remove(const std::string& file) { fs::remove(root_ / file); }

void CatalogueCopy::WriteIndex() {
    std::ofstream index(root_ / "index.txt");
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        // The index is already open and so exists during the walk; it must not list itself.
        if (entry.is_regular_file() && entry.path().filename() != "index.txt") {
            index << fs::relative(entry.path(), root_).generic_string() << "\n";
        }
    }
}

const platform::AssetSource& CatalogueCopy::Source() {
    // Written anew on each call, so the index matches the files after the latest Edit or Remove.
    WriteIndex();
    source_.SetRoot(root_.string());
    return source_;
}

}  // namespace cataloguetest

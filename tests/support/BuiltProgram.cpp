/*
 * Splits PLATE_EMULATOR at white space and puts the program's path last, so no single emulator
 * word may contain a space, while the path is kept whole.
 */
#include "support/BuiltProgram.h"

#include <sstream>

namespace testsupport {

std::vector<std::string> BuiltProgram(const std::string& path) {
    std::vector<std::string> words;
    std::istringstream emulator{PLATE_EMULATOR};
    for (std::string word; emulator >> word;) words.push_back(word);
    words.push_back(path);
    return words;
}

std::string BuiltProgramCommand(const std::string& path) {
    std::string command;
    for (const std::string& word : BuiltProgram(path)) command += (command.empty() ? "'" : " '") + word + "'";
    return command;
}

}  // namespace testsupport

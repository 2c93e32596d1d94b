#pragma once
// A program this build made, started the way CTest starts the tests: in a
// cross build through its emulator (CMAKE_CROSSCOMPILING_EMULATOR), which is
// found on the PATH; natively the program alone.
#include <string>
#include <vector>

namespace testsupport {

// The command words: the emulator's, if any, then the program's path.
std::vector<std::string> BuiltProgram(const std::string& path);
// The same words quoted for a shell command line.
std::string BuiltProgramCommand(const std::string& path);

}  // namespace testsupport

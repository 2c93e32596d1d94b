#pragma once
// The game run once from a test as QA runs it: a script of steps written to a
// file in the test's folder, the report asked for beside it, and what came
// back (exit status, everything printed, the report).
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace testsupport {

struct ScriptOutcome {
    int status = -1;
    std::string output;
    nlohmann::json report;
};

// Runs program with arguments and, unless steps is null, the script of steps;
// the script, the report and the output live in folder.
ScriptOutcome RunScript(const std::string& program, const std::filesystem::path& folder, const nlohmann::json& steps,
                        const std::string& arguments);

}  // namespace testsupport

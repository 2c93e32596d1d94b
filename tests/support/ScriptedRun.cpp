/*
 * Turns one run of the program into a shell command, waits for it to end and gathers the exit
 * status, the printed text and the report. The files have fixed names inside folder, so two runs
 * that share a folder replace each other's script and output, and must not overlap.
 */
#include "support/ScriptedRun.h"

#include "support/BuiltProgram.h"

#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace fs = std::filesystem;

ScriptOutcome RunScript(const std::string& program, const fs::path& folder, const nlohmann::json& steps,
                        const std::string& arguments) {
    const fs::path script = folder / "script.json";
    const fs::path report = folder / "report.json";
    const fs::path log = folder / "output.txt";
    // A report left by an earlier run must not pass for this one's.
    fs::remove(report);
    std::string scripted;
    if (!steps.is_null()) {
        // The unnamed stream closes at the end of this statement, so the script is fully on disk
        // before the program starts.
        std::ofstream(script) << steps.dump(1);
        scripted = " --script " + script.string();
    }
    const std::string command = BuiltProgramCommand(program) + " " + arguments + scripted + " --report " +
                                report.string() + " > " + log.string() + " 2>&1";
    ScriptOutcome outcome;
    const int raw = std::system(command.c_str());
    // An exit code of 3 comes back as 3; anything other than a normal exit gives -1.
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    outcome.output = text.str();
    // A run that stopped before writing its report leaves outcome.report null, while a report that
    // is not valid JSON throws here.
    if (fs::exists(report)) outcome.report = nlohmann::json::parse(std::ifstream(report));
    return outcome;
}

}  // namespace testsupport

/*
 * Runs the game as a child process whose output goes to a temporary file, which is read back on
 * demand. Unlike a pipe, a file cannot fill up and block the child while the test merely waits.
 * Wait collects the child once and keeps the result; the destructor kills a child nobody waited
 * for and removes the file, so Output has to be read before then.
 */
#include "support/GameProcess.h"

#include "support/BuiltProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace testsupport {
namespace {

// The process id separates test programs running side by side, the counter the runs within one.
std::string NextOutputFile() {
    static std::atomic<int> count{0};
    return (std::filesystem::temp_directory_path() /
            ("plate-process-" + std::to_string(::getpid()) + "-" + std::to_string(count++) + ".log"))
        .string();
}

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& args) : outputFile_(NextOutputFile()) {
    std::vector<std::string> all = BuiltProgram(PLATE_EXECUTABLE);
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of all, which must stay unchanged until the spawn.
    for (auto& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Sharing one open file gives both streams a common write position, so neither overwrites the
    // other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The emulator is found on the PATH; the game's own path is absolute.
    const int failed = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error(std::string("could not start ") + PLATE_EXECUTABLE);
}

GameProcess::~GameProcess() {
    if (status_ < 0 && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        // A killed child stays a zombie until it is waited for.
        Wait();
    }
    std::error_code ignored;
    std::filesystem::remove(outputFile_, ignored);
}

void GameProcess::Signal(int signal) const { ::kill(pid_, signal); }

int GameProcess::Wait() {
    if (status_ >= 0) return status_;
    int raw = 0;
    while (::waitpid(pid_, &raw, 0) < 0) {
        // A signal that interrupts the wait only starts it again; another error gives -1.
        if (errno != EINTR) return status_ = -1;
    }
    // An exit with 3 gives 3, a death by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return status_;
}

std::string GameProcess::Output() const {
    std::ifstream in(outputFile_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int GameProcess::Run(const std::vector<std::string>& args, std::string* output) {
    GameProcess process(args);
    const int status = process.Wait();
    if (output) *output = process.Output();
    return status;
}

}  // namespace testsupport

#pragma once
// The built plate-sprint executable run as its own process, the way a player
// or a script starts it: its exit status and everything it printed.
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

class GameProcess {
public:
    // Starts the game with these arguments (SDL's offscreen and dummy drivers).
    explicit GameProcess(const std::vector<std::string>& args);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    void Signal(int signal) const;
    // Waits for the end; the exit status, or 128 + the signal that killed it.
    int Wait();
    // What the process wrote to stdout and stderr so far.
    std::string Output() const;

    // Starts, waits, and returns the exit status.
    static int Run(const std::vector<std::string>& args, std::string* output = nullptr);

private:
    pid_t pid_ = -1;
    int status_ = -1;
    std::string outputFile_;
};

}  // namespace testsupport

#pragma once
// A program this build made, run as its own process with its standard output
// on a pipe the test reads line by line: the servers print their port first
// and a line per request after it. The child dies with the test, even when the
// test crashes, so no server outlives its test.
#include <cstdio>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

class PipedProcess {
public:
    // Starts path (through the build's emulator, if any) with these arguments.
    PipedProcess(const std::string& path, const std::vector<std::string>& args);
    PipedProcess(const PipedProcess&) = delete;
    PipedProcess& operator=(const PipedProcess&) = delete;
    // Kills a child not yet waited for.
    ~PipedProcess();

    // The next line of its output, without the newline; empty at the end.
    std::string Line();
    // Every line still to come, up to the end of its output.
    std::string Rest();
    void Signal(int signal) const;
    // Waits for the end; the exit status, or minus the signal that ended it.
    int Wait();

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
    bool waited_ = false;
};

}  // namespace testsupport

/*
 * Forks a child whose standard output goes into a pipe and keeps the read end as a buffered
 * stream, from which Line and Rest take their text. The constructor does all the starting, so the
 * object can be read as soon as it exists. Wait reaps the child and sets waited_, by which the
 * destructor decides whether there is still a process to kill.
 */
#include "support/PipedProcess.h"

#include "support/BuiltProgram.h"

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

PipedProcess::PipedProcess(const std::string& path, const std::vector<std::string>& args) {
    std::vector<std::string> words = BuiltProgram(path);
    words.insert(words.end(), args.begin(), args.end());
    // argv points into the strings of words, so it is filled after words has its full length; a
    // later insertion could move them.
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
        // Asks the kernel to kill this child when its parent dies, which covers a test that
        // crashes before the destructor runs.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit skips the exit handlers and buffers copied from
        // the test, and Wait then returns 127.
        _exit(127);
    }
    // While the parent held its own write end, reading would not reach the end of the output after
    // the child is gone.
    close(out[1]);
    output_ = fdopen(out[0], "r");
}

PipedProcess::~PipedProcess() {
    if (pid_ > 0 && !waited_) {
        kill(pid_, SIGKILL);
        Wait();
    }
    if (output_) fclose(output_);
}

std::string PipedProcess::Line() {
    char buffer[4096];
    if (!fgets(buffer, sizeof buffer, output_)) return {};
    std::string line(buffer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

std::string PipedProcess::Rest() {
    std::string all, line;
    while (!(line = Line()).empty()) all += line + "\n";
    return all;
}

void PipedProcess::Signal(int signal) const { kill(pid_, signal); }

int PipedProcess::Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    waited_ = true;
    // An exit with status 3 gives 3; a child ended by SIGKILL, signal 9, gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace testsupport

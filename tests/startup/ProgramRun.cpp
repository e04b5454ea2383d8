/*
 * Forks a child that applies the given environment, points its standard output and error at two
 * files and then becomes the program, while the parent waits and builds the result from the wait
 * status and those files. With files instead of pipes, the parent has nothing to drain while it
 * waits, so a program with much output cannot block on a full pipe. The file names are fixed, so
 * runs that overlap need scratch folders of their own.
 */
#include "startup/ProgramRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/FilePermissionsApply.h"

namespace zumzum::test {
namespace {

std::string TextOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// In the child, before the program starts: only calls that are safe between fork and exec, plus the
// environment, which no other thread of a test touches.
[[noreturn]] void StartInChild(const std::filesystem::path& program, std::vector<char*>& argv,
                               const ProgramRun::Environment& environment, const std::filesystem::path& out,
                               const std::filesystem::path& err) {
    for (const auto& [name, value] : environment)
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // 127 is what a shell gives for a command it cannot find. _exit skips the exit handlers and
    // stream buffers copied from the test process, which exit would run and flush a second time.
    if (outFile < 0 || errFile < 0 || ::dup2(outFile, 1) < 0 || ::dup2(errFile, 2) < 0) _exit(127);
    FilePermissionsApply::DropForPrograms();
    ::execv(program.c_str(), argv.data());
    _exit(127);
}

}  // namespace

ProgramRun ProgramRun::Of(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          const Environment& environment, const std::filesystem::path& scratch) {
    std::string name = program.string();
    std::vector<std::string> words = arguments;
    // The pointers lead into name and words, so neither may change or go away before the child has
    // called execv.
    std::vector<char*> argv{name.data()};
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::filesystem::path out = scratch / "program.out", err = scratch / "program.err";

    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start a program: fork failed");
    if (child == 0) StartInChild(program, argv, environment, out, err);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ProgramRun run;
    // A program ended by SIGKILL, signal 9, gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = TextOf(out);
    run.err = TextOf(err);
    return run;
}

}  // namespace zumzum::test

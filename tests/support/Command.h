#pragma once
// Runs a shell command from a test and gives its exit code and what it wrote to standard output
// (add " 2>&1" to the command for its errors too).
#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace vorda::test {

struct CommandResult {
    int code = -1;  // the exit code; -1 when the command did not exit by itself
    std::string output;
};

inline CommandResult RunShellCommand(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    CommandResult result;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) result.output.append(buffer, n);
    const int status = pclose(pipe.release());
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace vorda::test

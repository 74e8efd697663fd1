/*
 * Runs a command through the shell and gathers its output and exit code.
 */
#include "support/run_program.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

namespace support {

ProgramResult RunProgram(const std::string& command) {
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The braces group the command, so that the redirection covers all of it: for "a; b" the
    // errors of both are caught, not just those of b.
    std::FILE* pipe = popen(fmt::format("PATH='{}':$PATH; {{ {}; }} 2>&1", programs.string(), command).c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    ProgramResult result;
    // An int is needed to tell the end of the stream from a byte of 255.
    for (int character = 0; (character = std::fgetc(pipe)) != EOF;) result.Output += static_cast<char>(character);
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit code and gives -1.
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace support

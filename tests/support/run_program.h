#pragma once

#include <string>

namespace support {

struct ProgramResult {
    int ExitCode = 0;
    std::string Output;  // both streams
};

/// Runs a shell command with the programs of this build first on the search path.
ProgramResult RunProgram(const std::string& command);

}  // namespace support

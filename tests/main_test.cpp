/*
 * Runs the program in a shell and judges it by its exit code and its printed text. Each test has
 * its own temporary folder, which is both the working directory and the data home.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

#include "engine/platform/data_folder.h"
#include "support/run_program.h"
#include "support/temporary_folder.h"

namespace {

using testing::HasSubstr;

class ProgramTest : public testing::Test {
protected:
    support::ProgramResult Run(std::string_view command) const {
        // The exports come before the command, so a command can still override them, as `env -u
        // SDL_VIDEODRIVER` does.
        return support::RunProgram(
            fmt::format("cd '{}'; export XDG_DATA_HOME=$PWD SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null; {}",
                        _folder.Path().string(), command));
    }

    support::TemporaryFolder _folder;
};

TEST_F(ProgramTest, BadInputEndsItWithOneLineThatNamesTheCause) {
    std::ofstream(_folder.Path() / "broken.json") << "{";
    const engine::DataFolder taken(_folder.Path() / "taken");
    for (const auto& [command, cause] : {std::pair{"holdout --fly", "--fly"},
                                         {"holdout --settings broken.json", "broken.json"},
                                         {"holdout --data-dir broken.json/data", "broken.json/data"},
                                         {"holdout --data-dir taken", "taken"},
                                         {"-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u DISPLAY holdout", "display"},
                                         {"SDL_VIDEODRIVER=dummy holdout", "OpenGL"}}) {
        // A hang ends after 60 seconds with timeout's own code 124, which is above 0 too, so it is
        // the text checks that catch it.
        const auto [exitCode, output] = Run(fmt::format("timeout 60 env {}", command));
        EXPECT_GT(exitCode, 0) << command;
        EXPECT_THAT(output, HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(ProgramTest, RunsAndQuitsCleanlyWithOrWithoutASoundDevice) {
    // The shell polls until the data folder appears or the program dies. `rm` clears the folder of
    // the round before, which would end the wait at once, and `wait` hands on the program's exit
    // code.
    for (const char* sound : {"null", "nosuch"}) {
        const auto [exitCode, output] = Run(
            fmt::format("rm -rf holdout; ALSOFT_DRIVERS={} holdout & while kill -0 $! && [ ! -d holdout ]; do sleep "
                        "0.05; done; sleep 1; kill -TERM $!; wait $!",
                        sound));
        EXPECT_EQ(exitCode, 0) << sound << ": " << output;
    }
}

}  // namespace

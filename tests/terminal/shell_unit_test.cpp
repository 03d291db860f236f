#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "hosts/shell/shell.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr auto OWNER_RUNS = std::filesystem::perms::owner_all;

TEST(ShellChoice, OnlyAnAbsolutePathToAnExecutableFileIsTakenFromShell) {
    const harness::ScratchFolder scratch;
    const std::string executable = scratch.write("myshell", "#!/bin/sh\n", OWNER_RUNS);
    const std::string plain = scratch.write("notes", "text\n");
    EXPECT_EQ(shell::choose_shell(executable.c_str()), executable);
    EXPECT_EQ(shell::choose_shell(nullptr), "/bin/sh");
    EXPECT_EQ(shell::choose_shell(""), "/bin/sh");
    EXPECT_EQ(shell::choose_shell(plain.c_str()), "/bin/sh");
    EXPECT_EQ(shell::choose_shell((scratch.path + "/missing").c_str()), "/bin/sh");
    // A directory passes access(X_OK) but cannot be run.
    EXPECT_EQ(shell::choose_shell(scratch.path.c_str()), "/bin/sh");
    EXPECT_EQ(shell::choose_shell("/"), "/bin/sh");
    // A name without a path would be found in the current directory: never.
    const harness::WorkingDirectory in_scratch(scratch.path);
    ASSERT_TRUE(in_scratch.changed());
    EXPECT_EQ(shell::choose_shell("myshell"), "/bin/sh");
    EXPECT_EQ(shell::choose_shell("./myshell"), "/bin/sh");
}

TEST(ShellRun, ReportsOnlyWhetherTheInterpreterCouldBeStarted) {
    const harness::ScratchFolder scratch;
    const std::string marker = scratch.path + "/ran";
    const std::string failing = scratch.write("failing", "#!/bin/sh\ntouch '" + marker + "'\nexit 3\n", OWNER_RUNS);
    EXPECT_TRUE(shell::run_and_wait(failing));  // its exit status is not looked at
    EXPECT_EQ(access(marker.c_str(), F_OK), 0) << "it ran to its end before run_and_wait returned";
    EXPECT_FALSE(shell::run_and_wait(scratch.path + "/missing"));
    EXPECT_FALSE(shell::run_and_wait(scratch.write("plain", "text\n")));
    EXPECT_FALSE(shell::run_and_wait(scratch.path));
}

}  // namespace

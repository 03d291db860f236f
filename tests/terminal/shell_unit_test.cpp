#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "hosts/shell/shell.h"
#include "tests/support/scoped_environment.h"

namespace {

// A scratch directory with a script in it, removed at the end.
struct Scratch {
    std::string dir;
    Scratch() {
        char name[] = "/tmp/kronobal-shell-XXXXXX";
        dir = mkdtemp(name);
    }
    ~Scratch() { std::system(("rm -rf '" + dir + "'").c_str()); }
    std::string file(const std::string& name, const std::string& text, mode_t mode) {
        const std::string path = dir + "/" + name;
        std::ofstream(path) << text;
        chmod(path.c_str(), mode);
        return path;
    }
};

TEST(ShellChoice, OnlyAnAbsolutePathToAnExecutableFileIsTakenFromShell) {
    Scratch scratch;
    const std::string executable = scratch.file("myshell", "#!/bin/sh\n", 0700);
    const std::string plain = scratch.file("notes", "text\n", 0600);
    EXPECT_EQ(shell::choose_shell(executable.c_str()), executable);
    EXPECT_EQ(shell::choose_shell(nullptr), "/bin/sh");
    EXPECT_EQ(shell::choose_shell(""), "/bin/sh");
    EXPECT_EQ(shell::choose_shell(plain.c_str()), "/bin/sh");
    EXPECT_EQ(shell::choose_shell((scratch.dir + "/missing").c_str()), "/bin/sh");
    // A directory passes access(X_OK) but cannot be run.
    EXPECT_EQ(shell::choose_shell(scratch.dir.c_str()), "/bin/sh");
    EXPECT_EQ(shell::choose_shell("/"), "/bin/sh");
    // A name without a path would be found in the current directory: never.
    const harness::WorkingDirectory in_scratch(scratch.dir);
    ASSERT_TRUE(in_scratch.changed());
    EXPECT_EQ(shell::choose_shell("myshell"), "/bin/sh");
    EXPECT_EQ(shell::choose_shell("./myshell"), "/bin/sh");
}

TEST(ShellRun, ReportsOnlyWhetherTheInterpreterCouldBeStarted) {
    Scratch scratch;
    const std::string marker = scratch.dir + "/ran";
    const std::string failing = scratch.file("failing", "#!/bin/sh\ntouch '" + marker + "'\nexit 3\n", 0700);
    EXPECT_TRUE(shell::run_and_wait(failing));  // its exit status is not looked at
    EXPECT_EQ(access(marker.c_str(), F_OK), 0) << "it ran to its end before run_and_wait returned";
    EXPECT_FALSE(shell::run_and_wait(scratch.dir + "/missing"));
    EXPECT_FALSE(shell::run_and_wait(scratch.file("plain", "text\n", 0600)));
    EXPECT_FALSE(shell::run_and_wait(scratch.dir));
}

}  // namespace

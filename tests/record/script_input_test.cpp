/*
 * Checks that read_key_script_file holds to its size limit and that it forgives a file cut off
 * inside its last line.
 */
#include "hosts/record/script_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

TEST(ScriptInput, AFileOverTheLimitIsRefusedAndOneAtItIsRead) {
    const std::string path = ::testing::TempDir() + "limit.keys";
    std::ofstream(path, std::ios::binary) << std::string(999, 's') << "\n";
    // 999 keys and the line break make 1000 bytes, so the same file is exactly at a limit of 1000
    // and one byte over 999.
    const record::ScriptRead at_limit = record::read_key_script_file(path, 1000);
    EXPECT_EQ(at_limit.read_error, "");
    EXPECT_EQ(at_limit.script.keys.size(), 999u);
    const record::ScriptRead over = record::read_key_script_file(path, 999);
    EXPECT_EQ(over.read_error, "cannot read " + path + ": a key script is at most 999 bytes");
    std::remove(path.c_str());
}

TEST(ScriptInput, AFileEndingInsideALineHasThatLineLeftOut) {
    const std::string path = ::testing::TempDir() + "cut.keys";
    // The third line has no break, so its "<+9" is dropped with a warning and not an error, and
    // the key before it stays.
    std::ofstream(path, std::ios::binary) << "<time=1>\n<+5ms> s\n<+9";
    const record::ScriptRead read = record::read_key_script_file(path);
    EXPECT_EQ(read.read_error, "");
    EXPECT_EQ(read.script.error, "");
    EXPECT_TRUE(read.script.cut_last_line);
    EXPECT_EQ(read.script.keys.size(), 1u);
    EXPECT_EQ(read.warning, path + " ends inside line 3, cut short; it is left out");
    std::remove(path.c_str());
}

}  // namespace

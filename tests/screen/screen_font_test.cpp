#include "screen/screen_font.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "pc/machine.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/timed_keys_host.h"

namespace {

using namespace kronobal;

// The user and group ids of nobody, who owns no file of the test.
constexpr uid_t NOBODY = 65534;

// Every byte a different value, 13 and 26 (which text files treat as line end and file
// end) among them many times.
std::vector<std::uint8_t> font_bytes(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    return bytes;
}

// Loads the font on a fresh PC in `folder`; returns what the character generator holds.
pc::TextScreen load_in(const harness::ScratchFolder& folder) {
    const harness::WorkingDirectory in(folder.path);
    harness::TimedKeysHost host({});
    pc::run_machine(host, [] {
        load_screen_font();
        return 0;
    });
    return pc::machine().screen;
}

TEST(ScreenFont, AFileOfAnyLengthIsTakenByteForByteAndTheRestStaysBlank) {
    // 10 MB: only the first 8199 bytes are read, however much follows.
    for (std::size_t size : {std::size_t{0}, std::size_t{7}, std::size_t{100}, std::size_t{8198}, std::size_t{8199},
                             std::size_t{8200}, std::size_t{20000}, std::size_t{10} << 20}) {
        forget_screen_font();
        harness::ScratchFolder folder;
        const std::vector<std::uint8_t> bytes = font_bytes(size);
        folder.write("zodid.fnt", bytes);
        const pc::TextScreen screen = load_in(folder);
        EXPECT_EQ(font_loaded, 1) << size << " bytes";
        EXPECT_EQ(screen.font, pc::Font::game) << size << " bytes";
        for (std::size_t i = 0; i < screen.glyphs.size(); ++i) {
            const std::size_t at = FONT_HEADER_SIZE + i;
            ASSERT_EQ(screen.glyphs[i], at < size ? bytes[at] : 0) << "glyph byte " << i << " of " << size;
        }
    }
}

TEST(ScreenFont, NoFileADirectoryOrAPipeLeaveTheBuiltInFontAndAreTriedAgain) {
    for (const char* kind : {"none", "directory", "pipe"}) {
        forget_screen_font();
        harness::ScratchFolder folder;
        const std::string path = folder.path + "/zodid.fnt";
        if (std::string(kind) == "directory") {
            ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
        } else if (std::string(kind) == "pipe") {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);  // no writer: the load must not wait for one
        }
        EXPECT_EQ(load_in(folder).font, pc::Font::builtin) << kind;
        EXPECT_EQ(font_loaded, 0) << kind;
        // Once a real file is there, the next load finds it.
        std::remove(path.c_str());
        rmdir(path.c_str());
        folder.write("zodid.fnt", font_bytes(8199));
        EXPECT_EQ(load_in(folder).font, pc::Font::game) << kind;
    }
}

TEST(ScreenFont, AnUnreadableFileCountsAsNoFile) {
    harness::ScratchFolder folder;
    folder.write("zodid.fnt", font_bytes(8199));
    chmod((folder.path + "/zodid.fnt").c_str(), 0);
    chmod(folder.path.c_str(), 0755);
    // Root reads every file: the load then happens in a child that has become nobody.
    const bool as_nobody = geteuid() == 0;
    const pid_t child = as_nobody ? fork() : 0;
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (as_nobody && (setresgid(NOBODY, NOBODY, NOBODY) != 0 || setresuid(NOBODY, NOBODY, NOBODY) != 0)) _exit(2);
        const bool builtin = load_in(folder).font == pc::Font::builtin;
        if (as_nobody) _exit(builtin && font_loaded == 0 ? 0 : 1);
        EXPECT_TRUE(builtin);
        EXPECT_EQ(font_loaded, 0);
        return;
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "could not become nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unreadable file was taken as a font";
}

TEST(ScreenFont, IsReadOnceAndComesFromMemoryAfterTheFileIsGone) {
    harness::ScratchFolder folder;
    folder.write("zodid.fnt", font_bytes(8199));
    const pc::TextScreen first = load_in(folder);
    ASSERT_EQ(std::rename((folder.path + "/zodid.fnt").c_str(), (folder.path + "/elsewhere").c_str()), 0);
    folder.write("zodid.fnt", std::vector<std::uint8_t>(8199, 0xFF));  // a new file is not read either
    const pc::TextScreen again = load_in(folder);
    EXPECT_EQ(again.font, pc::Font::game);
    EXPECT_EQ(again.glyphs, first.glyphs);
}

TEST(ScreenFont, RestoringPutsTheBuiltInFontBackUntilTheNextLoad) {
    harness::ScratchFolder folder;
    folder.write("zodid.fnt", font_bytes(8199));
    const harness::WorkingDirectory in(folder.path);
    harness::TimedKeysHost host({});
    pc::run_machine(host, [] {
        load_screen_font();
        restore_screen_font();
        EXPECT_EQ(pc::machine().screen.font, pc::Font::builtin);
        load_screen_font();
        EXPECT_EQ(pc::machine().screen.font, pc::Font::game);
        return 0;
    });
}

}  // namespace

#include "hosts/terminal/plain_lines.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>

#include "hosts/terminal/plain_display.h"

namespace {

void write_row(pc::TextScreen& screen, int row, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        screen.at(static_cast<int>(i) + 1, row).character = static_cast<std::uint8_t>(text[i]);
}

void roll_in(pc::TextScreen& screen, const std::string& new_bottom_line) {
    pc::scroll_up(screen, 7, 0);
    write_row(screen, pc::SCREEN_ROWS, new_bottom_line);
}

TEST(PlainLines, OnlyTheLinesNewSinceTheLastWaitAreWrittenWithoutTrailingBlanks) {
    terminal::PlainLines lines;
    pc::TextScreen screen;
    EXPECT_EQ(lines.new_lines(screen), "") << "a blank screen is nothing";
    write_row(screen, 24, "first  ");
    write_row(screen, 25, "second");
    EXPECT_EQ(lines.new_lines(screen), "first\nsecond\n");
    EXPECT_EQ(lines.new_lines(screen), "") << "nothing new";
    roll_in(screen, "third");
    roll_in(screen, "");
    roll_in(screen, "fifth");
    EXPECT_EQ(lines.new_lines(screen), "third\n\nfifth\n");
    write_row(screen, 25, "fifth, and more");
    EXPECT_EQ(lines.new_lines(screen), "fifth, and more\n") << "a line that changed, whole";
}

TEST(PlainLines, AClearedScreenIsOneEmptyLineAndWhatIsWrittenOnItFollows) {
    terminal::PlainLines lines;
    pc::TextScreen screen;
    write_row(screen, 25, "old");
    lines.new_lines(screen);
    pc::clear(screen);
    EXPECT_EQ(lines.new_lines(screen), "\n");
    write_row(screen, 10, "Ahoj");
    screen.at(1, 12) = {'x', 1, 1};  // hidden: its own background colour
    write_row(screen, 20, "konec");
    EXPECT_EQ(lines.new_lines(screen), "Ahoj\n\n\n" + std::string(7, '\n') + "konec\n");
}

TEST(PlainLines, LettersAreUtf8InTheFontLoaded) {
    terminal::PlainLines lines;
    pc::TextScreen screen;
    screen.font = pc::Font::game;
    write_row(screen, 25, "\x87");  // Kamenicky c with caron
    EXPECT_EQ(lines.new_lines(screen), "č\n");
}

TEST(TypedKeys, CharactersAndArrowSequencesAreDecodedAndTheRestLeftAsItIs) {
    struct Case {
        std::string bytes;
        bool function_key;
        std::uint32_t code;
        std::string left;
    };
    for (const Case& c :
         {Case{"a", false, 'a', ""}, Case{"\xc4\x8dx", false, 0x10D, "x"}, Case{"\033[A", true, KEY_UP, ""},
          Case{"\033OD", true, KEY_LEFT, ""}, Case{"\033[5~", false, 27, "[5~"}, Case{"\033", false, 27, ""}}) {
        std::string bytes = c.bytes;
        const auto input = terminal::decode_typed(bytes);
        ASSERT_TRUE(input.has_value()) << c.bytes;
        EXPECT_EQ(input->function_key, c.function_key) << c.bytes;
        EXPECT_EQ(input->code, c.code) << c.bytes;
        EXPECT_EQ(bytes, c.left) << c.bytes;
    }
    std::string cut = "\xc4";
    EXPECT_FALSE(terminal::decode_typed(cut).has_value()) << "half a character waits for the rest";
    EXPECT_EQ(cut, "\xc4");
}

}  // namespace

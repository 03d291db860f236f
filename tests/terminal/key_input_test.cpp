#include "hosts/terminal/key_input.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using terminal::TerminalInput;

TerminalInput character(std::uint32_t code) { return {.function_key = false, .code = code}; }
TerminalInput function_key(int code) { return {.function_key = true, .code = static_cast<std::uint32_t>(code)}; }

struct KeyCase {
    const char* what;
    TerminalInput input;
    std::optional<pc::KeyCode> key;
};

TEST(TerminalKeys, BecomeThePcKeysWithTheirScanCodes) {
    const KeyCase cases[] = {
        {"lower-case letter", character('e'), 0x1265},
        {"capital letter", character('E'), 0x1245},
        {"digit", character('7'), 0x0837},
        {"punctuation", character('?'), 0x353F},
        {"space", character(' '), 0x3920},
        {"up", function_key(KEY_UP), 0x4800},
        {"down", function_key(KEY_DOWN), 0x5000},
        {"left", function_key(KEY_LEFT), 0x4B00},
        {"right", function_key(KEY_RIGHT), 0x4D00},
        {"esc", character(27), 0x011B},
        {"enter as carriage return", character('\r'), 0x1C0D},
        {"enter as line feed", character('\n'), 0x1C0D},
        {"keypad enter", function_key(KEY_ENTER), 0x1C0D},
        {"tab", character('\t'), 0x0F09},
        {"backspace as DEL", character(127), 0x0E08},
        {"backspace as Ctrl-H", character(8), 0x0E08},
        {"backspace key", function_key(KEY_BACKSPACE), 0x0E08},
        {"F1", function_key(KEY_F(1)), 0x3B00},
        {"F10", function_key(KEY_F(10)), 0x4400},
        {"Ctrl-A", character(1), 0x1E01},
        {"Czech letter", character(U'č'), 0x0087},
        {"capital Czech letter", character(U'Ř'), 0x009E},
        {"alpha wins the game", character(U'α'), 0x00E0},
        {"F11 has no key here", function_key(KEY_F(11)), std::nullopt},
        {"a resize is no key", function_key(KEY_RESIZE), std::nullopt},
        {"outside the code page", character(U'€'), std::nullopt},
        {"control code without a key", character(0x1C), std::nullopt},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(terminal::pc_key(c.input), c.key) << c.what;
}

// The keys decode_keys makes of input that has all arrived.
std::vector<pc::KeyCode> decoded(const std::vector<TerminalInput>& inputs) {
    std::size_t at = 0;
    std::vector<pc::KeyCode> keys;
    terminal::decode_keys(
        [&]() -> std::optional<TerminalInput> {
            if (at == inputs.size()) return std::nullopt;
            return inputs[at++];
        },
        [&](pc::KeyCode key) { keys.push_back(key); });
    return keys;
}

TEST(TerminalKeys, EscapeSequencesAreOneKeyOrNoneNeverEscAndLetters) {
    const struct {
        const char* what;
        std::vector<TerminalInput> input;
        std::vector<pc::KeyCode> keys;
    } cases[] = {
        {"plain keys in order", {character('s'), function_key(KEY_UP), character('j')}, {0x1F73, 0x4800, 0x246A}},
        {"Esc alone", {character(27)}, {0x011B}},
        {"Alt with a letter", {character(27), character('c')}, {0x2E00}},
        {"Alt with a capital letter", {character(27), character('C')}, {0x2E00}},
        {"Esc then a digit", {character(27), character('1')}, {0x011B, 0x0231}},
        {"Esc then an arrow", {character(27), function_key(KEY_UP)}, {0x011B, 0x4800}},
        {"an unknown sequence: Ctrl-Up",
         {character(27), character('['), character('1'), character(';'), character('5'), character('A'),
          character('k')},
         {0x256B}},
        {"Esc Esc then an unknown sequence", {character(27), character(27), character('['), character('A')}, {0x011B}},
        {"an unknown keypad key", {character(27), character('O'), character('P')}, {}},
        {"Alt with a capital O", {character(27), character('O')}, {0x1800}},
    };
    for (const auto& c : cases) EXPECT_EQ(decoded(c.input), c.keys) << c.what;
}

TEST(TerminalKeys, TheTerminalsAnswersToTheGamesQuestionsAreNoKeys) {
    const TerminalInput answer_as_key{.status_reply = true};  // ncurses took one for Shift-F3
    auto text = [](const char* bytes) {
        std::vector<TerminalInput> inputs;
        for (const char* b = bytes; *b != 0; ++b) inputs.push_back(character(static_cast<unsigned char>(*b)));
        return inputs;
    };
    auto joined = [](std::vector<TerminalInput> a, const std::vector<TerminalInput>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        const char* what;
        std::vector<TerminalInput> input;
        std::vector<pc::KeyCode> keys;
        int answers;
        std::vector<bool> backgrounds = {};  // each background colour told: black or not
    } cases[] = {
        {"an answer alone", text("\033[12;1R"), {}, 1},
        {"between keys", text("s\033[5;33Rj"), {0x1F73, 0x246A}, 1},
        {"two in a row", text("\033[1;1R\033[25;80R"), {}, 2},
        {"taken for a function key", joined(text("s"), {answer_as_key, character('j')}), {0x1F73, 0x246A}, 1},
        {"after Esc", {character(27), answer_as_key}, {0x011B}, 1},
        // Not an answer: other parameters or another final byte, dropped whole as before.
        {"Ctrl-Up", text("\033[1;5A"), {}, 0},
        {"a private answer", text("\033[?1;2c"), {}, 0},
        {"R after an intermediate byte", text("\033[1 R"), {}, 0},
        // The background's colour, ended by ESC \ or BEL; black is under a sixteenth.
        {"a black background", text("\033]11;rgb:0000/0000/0000\033\\"), {}, 0, {true}},
        {"nearly black, two digits, BEL", text("\033]11;rgb:0f/0e/00\a\033[1;1R"), {}, 1, {true}},
        {"dark grey is no black", text("\033]11;rgb:1010/1010/1010\033\\"), {}, 0, {false}},
        {"a light one between keys", text("s\033]11;rgb:ffff/ffff/dddd\033\\j"), {0x1F73, 0x246A}, 0, {false}},
        // Other commands, and one cut short, are dropped whole: never Esc and letters.
        {"the text colour", text("\033]10;rgb:0000/0000/0000\033\\s"), {0x1F73}, 0},
        {"not rgb", text("\033]11;rgba:0000/0000/0000/ffff\033\\"), {}, 0},
        {"cut short", text("\033]11;rgb:0000/00"), {}, 0},
    };
    for (const auto& c : cases) {
        std::size_t at = 0;
        std::vector<pc::KeyCode> keys;
        int answers = 0;
        std::vector<bool> backgrounds;
        terminal::decode_keys(
            [&]() -> std::optional<TerminalInput> {
                if (at == c.input.size()) return std::nullopt;
                return c.input[at++];
            },
            [&](pc::KeyCode key) { keys.push_back(key); },
            {.status = [&] { ++answers; }, .background = [&](bool black) { backgrounds.push_back(black); }});
        EXPECT_EQ(keys, c.keys) << c.what;
        EXPECT_EQ(answers, c.answers) << c.what;
        EXPECT_EQ(backgrounds, c.backgrounds) << c.what;
    }
}

TEST(TerminalKeys, DecodingSaysWhetherAnyInputWasRead) {
    EXPECT_FALSE(terminal::decode_keys([] { return std::optional<TerminalInput>{}; }, [](pc::KeyCode) {}));
}

}  // namespace

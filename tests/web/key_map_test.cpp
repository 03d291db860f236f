// The browser's keydown events as PC keys: the names browsers give, the layout's letters.
#include "hosts/web/key_map.h"

#include <gtest/gtest.h>

#include <optional>

#include "pc/key_codes.h"

namespace {

struct Case {
    const char* key;
    const char* code;
    web::Modifiers modifiers;
    std::optional<pc::KeyCode> expected;
};

constexpr web::Modifiers NONE{};
constexpr web::Modifiers ALT{.alt = true};
constexpr web::Modifiers CTRL{.ctrl = true};
constexpr web::Modifiers ALT_GRAPH{.alt_graph = true};

}  // namespace

TEST(BrowserKeys, named_keys_letters_and_the_layouts_characters) {
    const Case cases[] = {
        {"ArrowUp", "ArrowUp", NONE, pc::KEYCODE_UP},
        {"ArrowDown", "Numpad2", NONE, pc::KEYCODE_DOWN},  // the keypad's, NumLock off
        {"ArrowLeft", "ArrowLeft", NONE, pc::KEYCODE_LEFT},
        {"ArrowRight", "ArrowRight", NONE, pc::KEYCODE_RIGHT},
        {"Escape", "Escape", NONE, pc::KEYCODE_ESC},
        {"Enter", "NumpadEnter", NONE, pc::KEYCODE_ENTER},
        {"Backspace", "Backspace", NONE, pc::KEYCODE_BACKSPACE},
        {"Tab", "Tab", NONE, pc::KEYCODE_TAB},
        {"F1", "F1", NONE, static_cast<pc::KeyCode>(0x3B00)},
        {"F10", "F10", NONE, static_cast<pc::KeyCode>(0x4400)},
        {"F11", "F11", NONE, std::nullopt},  // the browser's full screen
        {"F12", "F12", NONE, std::nullopt},
        {"F0", "", NONE, std::nullopt},
        {"F01", "", NONE, std::nullopt},
        {" ", "Space", NONE, pc::KEYCODE_SPACE},
        {"e", "KeyE", NONE, static_cast<pc::KeyCode>(0x1265)},
        {"E", "KeyE", NONE, static_cast<pc::KeyCode>(0x1245)},
        {"z", "KeyY", NONE, static_cast<pc::KeyCode>(0x2C7A)},    // a German layout: the letter counts
        {"č", "Digit4", NONE, static_cast<pc::KeyCode>(0x0087)},  // Czech: its Kamenicky code
        {"Ž", "Digit6", NONE, static_cast<pc::KeyCode>(0x0092)},
        {"α", "", NONE, static_cast<pc::KeyCode>(0x00E0)},
        {"€", "KeyE", ALT_GRAPH, std::nullopt},                      // not in the code page
        {"@", "KeyV", ALT_GRAPH, static_cast<pc::KeyCode>(0x0340)},  // AltGr types characters
        {"e", "KeyE", ALT, static_cast<pc::KeyCode>(0x1200)},
        {"ě", "Digit2", ALT, std::nullopt},  // Alt with a key that is not a letter's
        {"ArrowUp", "ArrowUp", ALT, pc::KEYCODE_UP},
        {"r", "KeyR", CTRL, std::nullopt},  // Ctrl+R reloads the page: the browser's
        {"Shift", "ShiftLeft", NONE, std::nullopt},
        {"Dead", "Equal", NONE, std::nullopt},  // the first half of a composed letter
        {"Unidentified", "", NONE, std::nullopt},
        {"", "", NONE, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key \"" << c.key << "\", code \"" << c.code << "\"");
        EXPECT_EQ(web::browser_key(c.key, c.code, c.modifiers), c.expected);
    }
}

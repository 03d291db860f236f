#include "hosts/window/key_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "pc/kamenicky.h"
#include "pc/key_codes.h"

namespace {

TEST(WindowKeys, KeysThatTypeNothingComeFromTheKeyEventWithTheirPcCodes) {
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        pc::KeyCode code;
    };
    for (const Case c : {
             Case{SDLK_UP, 0, pc::KEYCODE_UP},
             Case{SDLK_DOWN, 0, pc::KEYCODE_DOWN},
             Case{SDLK_LEFT, 0, pc::KEYCODE_LEFT},
             Case{SDLK_RIGHT, 0, pc::KEYCODE_RIGHT},
             Case{SDLK_KP_8, 0, pc::KEYCODE_UP},  // NumLock off
             Case{SDLK_ESCAPE, 0, pc::KEYCODE_ESC},
             Case{SDLK_RETURN, 0, pc::KEYCODE_ENTER},
             Case{SDLK_KP_ENTER, 0, pc::KEYCODE_ENTER},
             Case{SDLK_BACKSPACE, 0, pc::KEYCODE_BACKSPACE},
             Case{SDLK_TAB, 0, pc::KEYCODE_TAB},
             Case{SDLK_F1, 0, 0x3B00},
             Case{SDLK_F10, 0, 0x4400},
             Case{SDLK_c, KMOD_LALT, 0x2E00},  // Alt+C: the scan code, no character
             Case{SDLK_x, KMOD_LALT | KMOD_LSHIFT, 0x2D00},
             Case{SDLK_c, KMOD_LCTRL, 0x2E03},
         }) {
        const auto code = window::pressed_key(c.key, c.modifiers);
        ASSERT_TRUE(code.has_value()) << c.key;
        EXPECT_EQ(*code, c.code) << c.key;
    }
}

TEST(WindowKeys, KeysThatTypeACharacterAreLeftToTheirTextAndOthersAreDropped) {
    for (const SDL_Keycode key : {SDLK_a, SDLK_SPACE, SDLK_1, SDLK_KP_8, SDLK_F11, SDLK_F12, SDLK_LSHIFT, SDLK_DELETE})
        EXPECT_FALSE(window::pressed_key(key, key == SDLK_KP_8 ? KMOD_NUM : 0).has_value()) << key;
    // The right Alt is AltGr on a Czech keyboard: what it types comes as text.
    EXPECT_FALSE(window::pressed_key(SDLK_v, KMOD_RALT).has_value());
}

TEST(WindowKeys, AltEnterAndF11SwitchTheFullScreenAndPlainEnterDoesNot) {
    EXPECT_TRUE(window::toggles_fullscreen(SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(window::toggles_fullscreen(SDLK_RETURN, KMOD_RALT));
    EXPECT_TRUE(window::toggles_fullscreen(SDLK_F11, 0));
    EXPECT_FALSE(window::toggles_fullscreen(SDLK_RETURN, 0));
    EXPECT_FALSE(window::toggles_fullscreen(SDLK_F10, KMOD_LALT));
}

std::vector<pc::KeyCode> typed(const char* text) {
    std::vector<pc::KeyCode> keys;
    window::typed_keys(text, [&](pc::KeyCode key) { keys.push_back(key); });
    return keys;
}

TEST(WindowKeys, TextBecomesAsciiKeysAndCzechLettersTheirKamenickyCodes) {
    const std::vector<pc::KeyCode> expected = {pc::ascii_key('s'),          pc::ascii_key('E'),
                                               pc::ascii_key(' '),          pc::character_key("č"_k[0]),
                                               pc::character_key("Ř"_k[0]), pc::character_key("ů"_k[0])};
    EXPECT_EQ(typed("sE čŘů"), expected);
    EXPECT_EQ(static_cast<std::uint8_t>("č"_k[0]), 0x87);
    // Outside the code page, or no key at all: nothing.
    EXPECT_EQ(typed("€\t"), std::vector<pc::KeyCode>{});
}

}  // namespace

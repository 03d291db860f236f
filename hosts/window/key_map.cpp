#include "hosts/window/key_map.h"

#include <string_view>

#include "pc/codepage.h"
#include "pc/key_codes.h"

namespace window {

namespace {

std::optional<pc::KeyCode> arrow(SDL_Keycode key, Uint16 modifiers) {
    const bool keypad_arrows = (modifiers & KMOD_NUM) == 0;
    switch (key) {
        case SDLK_UP: return pc::KEYCODE_UP;
        case SDLK_DOWN: return pc::KEYCODE_DOWN;
        case SDLK_LEFT: return pc::KEYCODE_LEFT;
        case SDLK_RIGHT: return pc::KEYCODE_RIGHT;
        case SDLK_KP_8: return keypad_arrows ? std::optional(pc::KEYCODE_UP) : std::nullopt;
        case SDLK_KP_2: return keypad_arrows ? std::optional(pc::KEYCODE_DOWN) : std::nullopt;
        case SDLK_KP_4: return keypad_arrows ? std::optional(pc::KEYCODE_LEFT) : std::nullopt;
        case SDLK_KP_6: return keypad_arrows ? std::optional(pc::KEYCODE_RIGHT) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<pc::KeyCode> pressed_key(SDL_Keycode key, Uint16 modifiers) {
    if (const auto moved = arrow(key, modifiers)) return moved;
    switch (key) {
        case SDLK_ESCAPE: return pc::KEYCODE_ESC;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return pc::KEYCODE_ENTER;
        case SDLK_BACKSPACE: return pc::KEYCODE_BACKSPACE;
        case SDLK_TAB: return pc::KEYCODE_TAB;
        default: break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F10) return pc::function_key(static_cast<int>(key - SDLK_F1) + 1);
    if (key >= SDLK_a && key <= SDLK_z) {
        const char letter = static_cast<char>(key);
        if (modifiers & KMOD_LALT) return pc::alt_letter_key(letter);
        if (modifiers & KMOD_CTRL) return pc::ctrl_letter_key(letter);
    }
    return std::nullopt;
}

bool toggles_fullscreen(SDL_Keycode key, Uint16 modifiers) {
    return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT));
}

void typed_keys(const char* text, const std::function<void(pc::KeyCode)>& deliver) {
    const std::string_view typed(text);
    for (std::size_t at = 0; at < typed.size();) {
        if (const auto key = pc::typed_key(pc::next_utf8(typed, at))) deliver(*key);
    }
}

}  // namespace window

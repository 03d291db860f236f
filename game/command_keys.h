// The keys of a turn and of the quit question, one table per edition. A key is the letter
// its label highlights, the label as the menu line, the exits line and the question show
// it, so that what the player reads and what the game answers to can never disagree. The
// arrows, Esc and Backspace are the same in every edition, and so are the item menus'
// letters [A], [B], ...
#pragma once

#include <array>

#include "model/world_model.h"
#include "pc/edition.h"

namespace kronobal {

// The commands of the menu line, in the order it shows them.
enum MenuCommand : int { TAKE, EXAMINE, USE, DROP, INVENTORY, BOSS_KEY, QUIT, MENU_COMMAND_COUNT };

struct EditionKeys {
    std::array<const char*, MENU_COMMAND_COUNT> commands;  // by MenuCommand
    std::array<const char*, 7> directions;                 // by Direction; none for DIR_NOWHERE
    const char* yes;                                       // the quit question's answers
    const char* no;
};

// The letter after the label's first '~', as key_letter reads a key: A-Z.
constexpr unsigned char label_key(const char* label) {
    while (*label != 0 && *label != '~') ++label;
    if (*label == 0 || label[1] == 0) return 0;
    const unsigned char letter = static_cast<unsigned char>(label[1]);
    return letter >= 'a' && letter <= 'z' ? static_cast<unsigned char>(letter - 'a' + 'A') : letter;
}

// What the menu line puts between two labels.
inline constexpr const char* MENU_GAP = "   ";

extern const std::array<EditionKeys, pc::EDITION_COUNT> edition_keys;
// Each edition's menu line: its command labels in order, MENU_GAP between them.
extern const std::array<const char*, pc::EDITION_COUNT> menu_lines;

inline const EditionKeys& keys_in_edition() { return edition_keys[static_cast<int>(pc::edition)]; }
inline const char* menu_line() { return menu_lines[static_cast<int>(pc::edition)]; }

}  // namespace kronobal

// Which key a cell of the PC's screen stands for: the command, exit or menu entry shown
// there, read from the screen itself. A click or a tap on it presses that key (click.h).
#pragma once

#include <optional>

#include "pc/keyboard.h"
#include "pc/text_screen.h"

namespace pointer {

// The key a tap on the cell at (column, row), counted from 1, stands for:
// - on a lettered menu entry (a row that starts "[X]"), anywhere on its row: X;
// - on a label (text between two blanks in a row) with one letter in a colour of its own,
//   as the commands of the menu line and the exits have: that letter, as the key that
//   types it;
// - anything else (plain text, a blank, a cell off the screen): nothing.
std::optional<pc::KeyCode> key_at_cell(const pc::TextScreen& screen, int column, int row);

}  // namespace pointer

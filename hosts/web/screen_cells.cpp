// The PC's screen as the page's text view and a screen reader read it: every cell's
// character, as Unicode, and its colours.
#include <emscripten.h>

#include <array>
#include <cstdint>

#include "pc/codepage.h"
#include "pc/machine.h"

extern "C" {

// The screen's width in columns, then its 25 rows of that many cells, each one word: the
// character it shows in the font now loaded as Unicode in bits 8 up, the background
// colour in bits 4-7, the text colour in bits 0-3. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* kronobal_screen_cells() {
    static std::array<std::uint32_t, 1 + pc::MAX_COLUMNS * pc::SCREEN_ROWS> words;
    const pc::TextScreen& screen = pc::machine().screen;
    words[0] = static_cast<std::uint32_t>(screen.columns);
    std::size_t next = 1;
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        for (int column = 1; column <= screen.columns; ++column) {
            const pc::Cell& cell = screen.at(column, row);
            words[next++] = static_cast<std::uint32_t>(pc::cell_unicode(cell.character, screen.font)) << 8 |
                            static_cast<std::uint32_t>(cell.background & 0x7) << 4 | (cell.text_color & 0xFu);
        }
    }
    return words.data();
}
}

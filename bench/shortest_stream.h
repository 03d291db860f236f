// The floor for what a terminal writer sends to show one PC screen after another on a
// terminal of 80x25, counted from the screens alone, apart from any writer: for each
// change, the fewest bytes among every way of drawing it that the terminal's own terminfo
// entry offers (TerminalCosts, read from the entry).
//
// What is drawn is what the terminal shows of each PC colour there (terminal_style: every
// colour as itself on 16 colours, a bright text colour as bold on 8, bold and reverse
// without colour), and two cells that look the same are the same: a blank by its
// background only (by its colour when reversed), and on a terminal without bce, whose
// erasing fills with its default background, that background counted as black, which the
// benchmark's terminal says it is.
//
// The ways tried: cursor moves the cheapest way (cup, home, hpa, vpa, cuf/cuf1, cub/cub1,
// cuu/cuu1, ri, cud/cud1, cr, line feeds, or the cells in between written again); one
// ESC [ ... m only where the look changes, its parameters joined where the terminal's
// attributes are such sequences (on ECMA-48 ones, 22, 27, 39 and 49 turning one off, or a
// reset); runs of one character with rep; blank runs erased with ech, a blank tail with el;
// the screen, or any range of rows in a scroll region (csr, with the region set back to the
// whole screen), moved up or down by any number of rows with ind/indn or ri/rin; or the
// screen cleared first, whole (clear, or its clear without the home where the cursor is
// moved anyway) or from any row down (ed), in any background the terminal fills with, and
// only what is not blank drawn.
// Nothing when nothing changed, and the terminal left showing the same screen.
#pragma once

#include <array>
#include <string>

#include "hosts/terminal/colors.h"
#include "hosts/terminal/glyphs.h"
#include "pc/text_screen.h"

namespace bench {

inline constexpr int FLOOR_COLUMNS = 80;
inline constexpr int FLOOR_ROWS = pc::SCREEN_ROWS;

// The byte length of every sequence the floor may send, from one terminfo entry; NONE
// where the entry lacks it. Counts of n are indexed by n (index 0 unused).
struct TerminalCosts {
    static constexpr int NONE = 1 << 20;

    std::array<std::array<int, FLOOR_COLUMNS>, FLOOR_ROWS> cup{};
    std::array<int, FLOOR_COLUMNS> hpa{};
    std::array<int, FLOOR_ROWS> vpa{};
    std::array<int, FLOOR_COLUMNS + 1> cuf{}, cub{}, ech{}, rep{};  // rep: besides its one character
    std::array<int, FLOOR_ROWS + 1> cuu{}, cud{}, indn{}, rin{};
    std::array<int, FLOOR_ROWS + 1> il{}, dl{};  // n rows inserted or deleted at the cursor's
    int cuf1 = NONE, cub1 = NONE, cuu1 = NONE, cud1 = NONE, cr = NONE, home = NONE;
    int ind = NONE, ri = NONE;
    int el = NONE, ed = NONE;
    int clear = NONE;        // the cursor left home
    int clear_alone = NONE;  // the clear of a `clear` that is a home and then a whole clear
    // csr[top][bottom], from 0; csr_whole sets the whole screen back.
    std::array<std::array<int, FLOOR_ROWS>, FLOOR_ROWS> csr{};
    bool bce = false;

    // Colours: what the painter draws of each PC colour, and how each attribute is reached.
    terminal::ColorSupport support = terminal::ColorSupport::none;
    terminal::HighlightColors highlights = 0;
    // Each attribute's ESC [ parameters m, as its parameters' length (join) or, where it is
    // no such sequence, as its whole length (alone); NONE where the terminal lacks it.
    struct Attribute {
        int join = NONE;
        int alone = NONE;
    };
    std::array<Attribute, 256> setaf{}, setab{};
    Attribute bold, rev, reset;
    // ECMA-48 terminals (colours as ESC [ 3x m): 22, 27, 39 and 49 turn one attribute off.
    bool ecma48 = false;

    int csr_whole() const { return csr[0][FLOOR_ROWS - 1]; }
};

// The costs of the terminal set up by setupterm or newterm, which the painter draws on
// with `support` and `highlights`.
TerminalCosts terminal_costs(terminal::ColorSupport support, terminal::HighlightColors highlights);

struct ShortestStream {
    long bytes = 0;
    long characters = 0;     // UTF-8 bytes of the cells written
    long color_changes = 0;  // colour sequences sent
    long moves = 0;          // bytes of cursor moves
    long scrolled_rows = 0;
    long clears = 0;  // the screen cleared, whole or from a row down

    // What the terminal shows: 80 columns, a 40-column PC cell as its character and a blank.
    struct Shown {
        wchar_t glyph = 0;  // 0: not known yet
        terminal::TerminalStyle style{};
    };
    std::array<Shown, FLOOR_COLUMNS * FLOOR_ROWS> shown{};
    int cursor_column = -1;  // from 0; -1 not known
    int cursor_row = -1;
    terminal::TerminalStyle pen{};  // the attributes the terminal is left in

    // Starts counting afresh from what the terminal shows now.
    void restart_count() { bytes = characters = color_changes = moves = scrolled_rows = clears = 0; }
};

// Adds to `stream` what showing `screen` over what the terminal shows needs.
void add_change(ShortestStream& stream, const pc::TextScreen& screen, const terminal::Glyphs& glyphs,
                const TerminalCosts& costs);

}  // namespace bench

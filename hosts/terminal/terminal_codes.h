// The control sequences of the terminal the game is drawn on, all from its terminfo entry:
// the game never assumes an xterm.
#pragma once

#include <string>

namespace terminal {

// Each string without its padding marks ("$<5>"); "" where the terminal has no such
// capability. The parameterised ones are formatted with `format`.
struct TerminalCodes {
    // Named as terminfo names them.
    std::string cup;    // the cursor to a row and column
    std::string hpa;    // to a column
    std::string vpa;    // to a row
    std::string cuf;    // n columns right
    std::string cuf1;   // one column right
    std::string cub;    // n columns left
    std::string cub1;   // one column left
    std::string cuu;    // n rows up
    std::string cuu1;   // one row up
    std::string cud;    // n rows down
    std::string cud1;   // one row down
    std::string cr;     // to column 0
    std::string ind;    // on the bottom row, everything one row up
    std::string ri;     // one row up; on the top row everything one row down
    std::string el;     // clear to the end of the line
    std::string ed;     // clear to the end of the screen
    std::string clear;  // clear the screen, the cursor home
    std::string setaf;  // text colour
    std::string setab;  // background colour
    std::string sgr;    // the nine attributes at once
    std::string sgr0;   // every attribute off
    std::string bold;
    // Bold off, the colours kept: ECMA-48's normal intensity, on terminals of ECMA-48's
    // eight colours (setaf "\E[3%p1%dm": linux, xterm-8color), where bold makes a colour
    // bright; terminfo has no name for it.
    std::string normal = {};
    std::string rev;    // reverse
    std::string civis;  // no cursor
    std::string cnorm;  // the normal cursor
    std::string cvvis;  // the solid block
    bool am = false;    // writing the last column wraps
    bool xenl = false;  // ...only with the next character
    bool bce = false;   // clearing fills with the current background
    // The line feed also returns the carriage, as the terminal driver's ONLCR makes it.
    bool newline_returns = false;
    std::string u7 = {};  // asks where the cursor is: answered after everything written before it
    // The screen cleared, the cursor left where it is: ECMA-48's erase in display, where
    // `clear` is a home followed by it; "" elsewhere.
    std::string clear_in_place = {};
};

// "\033[22m" where the text colour sequence `setaf` is ECMA-48's eight, else "".
std::string normal_intensity(const std::string& setaf);

// What of `clear` clears without the home before it: "\033[2J" where `clear` is `home`
// followed by that, else "".
std::string clear_without_home(const std::string& clear, const std::string& home);

// The codes of the terminal set up by setupterm or newterm, whose output goes to `output_fd`.
TerminalCodes terminfo_codes(int output_fd);

// One string capability of the terminal set up, without padding; "" when it has none.
std::string capability(const char* name);

// A terminfo string without its padding marks.
std::string without_padding(const char* value);

// `code` with its parameters filled in (tparm), without padding; "" when `code` is.
std::string format(const std::string& code, int first, int second = 0);

// The sgr string for bold and reverse, every other attribute off.
std::string format_attributes(const std::string& sgr, bool bold, bool reverse);

}  // namespace terminal

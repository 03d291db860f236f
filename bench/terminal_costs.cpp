// The floor's costs, read from the terminfo entry set up: apart from shortest_stream.cpp,
// whose names curses' macros would clash with.
#include <curses.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "bench/shortest_stream.h"
#include "hosts/terminal/terminal_codes.h"

namespace bench {

namespace {

constexpr int NONE = TerminalCosts::NONE;

int length(const std::string& code) { return code.empty() ? NONE : static_cast<int>(code.size()); }

// `code` formatted with n; NONE where the terminal has no such code.
int formatted(const std::string& code, int first, int second = 0) {
    return code.empty() ? NONE : length(terminal::format(code, first, second));
}

// An ESC [ parameters m sequence joins others; anything else is sent as it is.
TerminalCosts::Attribute attribute(const std::string& code) {
    if (code.empty()) return {};
    const std::string_view text = code;
    const bool rendition = text.size() >= 3 && text.substr(0, 2) == "\033[" && text.back() == 'm' &&
                           text.substr(2, text.size() - 3).find_first_not_of("0123456789;") == std::string_view::npos;
    return {.join = rendition ? static_cast<int>(text.size()) - 3 : NONE, .alone = static_cast<int>(text.size())};
}

}  // namespace

TerminalCosts terminal_costs(terminal::ColorSupport support, terminal::HighlightColors highlights) {
    using terminal::capability;
    TerminalCosts costs;
    const std::string cup = capability("cup");
    for (int row = 0; row < FLOOR_ROWS; ++row)
        for (int column = 0; column < FLOOR_COLUMNS; ++column) costs.cup[row][column] = formatted(cup, row, column);
    const std::string hpa = capability("hpa");
    for (int column = 0; column < FLOOR_COLUMNS; ++column) costs.hpa[column] = formatted(hpa, column);
    const std::string vpa = capability("vpa");
    for (int row = 0; row < FLOOR_ROWS; ++row) costs.vpa[row] = formatted(vpa, row);

    const std::string cuf = capability("cuf"), cub = capability("cub"), ech = capability("ech"),
                      rep = capability("rep");
    costs.cuf[0] = costs.cub[0] = costs.ech[0] = costs.rep[0] = NONE;
    for (int n = 1; n <= FLOOR_COLUMNS; ++n) {
        costs.cuf[n] = formatted(cuf, n);
        costs.cub[n] = formatted(cub, n);
        costs.ech[n] = formatted(ech, n);
        const int repeated = formatted(rep, 'x', n);
        costs.rep[n] = repeated == NONE ? NONE : repeated - 1;
    }
    const std::string cuu = capability("cuu"), cud = capability("cud"), indn = capability("indn"),
                      rin = capability("rin");
    const std::string il = capability("il"), il1 = capability("il1"), dl = capability("dl"), dl1 = capability("dl1");
    costs.cuu[0] = costs.cud[0] = costs.indn[0] = costs.rin[0] = costs.il[0] = costs.dl[0] = NONE;
    for (int n = 1; n <= FLOOR_ROWS; ++n) {
        costs.il[n] = std::min(formatted(il, n), il1.empty() ? NONE : n * static_cast<int>(il1.size()));
        costs.dl[n] = std::min(formatted(dl, n), dl1.empty() ? NONE : n * static_cast<int>(dl1.size()));
        costs.cuu[n] = formatted(cuu, n);
        costs.cud[n] = formatted(cud, n);
        costs.indn[n] = formatted(indn, n);
        costs.rin[n] = formatted(rin, n);
    }
    costs.cuf1 = length(capability("cuf1"));
    costs.cub1 = length(capability("cub1"));
    costs.cuu1 = length(capability("cuu1"));
    costs.cud1 = length(capability("cud1"));
    costs.cr = length(capability("cr"));
    const std::string home = capability("home");
    costs.home = length(home);
    costs.ind = length(capability("ind"));
    costs.ri = length(capability("ri"));
    costs.el = length(capability("el"));
    const std::string ed = capability("ed");
    costs.ed = length(ed);
    const std::string clear = capability("clear");
    costs.clear = length(clear);
    // xterm's ESC [ H ESC [ 2 J: the ESC [ 2 J clears all of it wherever the cursor is. A home
    // and then ed clears only from home, so it has no such part.
    if (!home.empty() && clear.size() > home.size() && clear.compare(0, home.size(), home) == 0 &&
        clear.substr(home.size()) != ed)
        costs.clear_alone = static_cast<int>(clear.size() - home.size());
    const std::string csr = capability("csr");
    for (int top = 0; top < FLOOR_ROWS; ++top)
        for (int bottom = 0; bottom < FLOOR_ROWS; ++bottom) costs.csr[top][bottom] = formatted(csr, top, bottom);
    costs.bce = tigetflag(const_cast<char*>("bce")) > 0;

    costs.support = support;
    costs.highlights = highlights;
    const std::string setaf = capability("setaf"), setab = capability("setab");
    for (int color = 0; color < 256; ++color) {
        costs.setaf[color] = attribute(terminal::format(setaf, color));
        costs.setab[color] = attribute(terminal::format(setab, color));
    }
    costs.bold = attribute(capability("bold"));
    costs.rev = attribute(capability("rev"));
    // Every attribute off: sgr0 whole, or a 0 among the parameters of one ESC [ ... m where
    // sgr0 holds such a reset (what else it holds, a character set chosen, the game never
    // changes).
    const std::string sgr0 = capability("sgr0");
    costs.reset = {
        .join = sgr0.find("\033[m") != std::string::npos || sgr0.find("\033[0m") != std::string::npos ? 1 : NONE,
        .alone = length(sgr0)};
    costs.ecma48 = costs.setaf[1].join != NONE;
    return costs;
}

}  // namespace bench

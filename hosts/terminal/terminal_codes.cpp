#include "hosts/terminal/terminal_codes.h"

#include <curses.h>
#include <term.h>
#include <termios.h>

#include <cstring>
#include <string_view>

namespace terminal {

namespace {

bool flag(const char* name) { return tigetflag(name) > 0; }

}  // namespace

std::string capability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
    return without_padding(value);
}

std::string without_padding(const char* value) {
    std::string out;
    for (const char* c = value; *c != 0; ++c) {
        if (c[0] == '$' && c[1] == '<') {
            const char* end = std::strchr(c, '>');
            if (end != nullptr) {
                c = end;
                continue;
            }
        }
        out += *c;
    }
    return out;
}

std::string format(const std::string& code, int first, int second) {
    if (code.empty()) return {};
    const char* formatted = tiparm(code.c_str(), first, second);
    return formatted == nullptr ? std::string() : without_padding(formatted);
}

std::string format_attributes(const std::string& sgr, bool bold, bool reverse) {
    if (sgr.empty()) return {};
    // standout, underline, reverse, blink, dim, bold, invisible, protected, alternate set
    const char* formatted = tiparm(sgr.c_str(), 0, 0, reverse ? 1 : 0, 0, 0, bold ? 1 : 0, 0, 0, 0);
    return formatted == nullptr ? std::string() : without_padding(formatted);
}

std::string normal_intensity(const std::string& setaf) {
    return setaf.starts_with("\033[3%p1%d") ? "\033[22m" : std::string();
}

std::string clear_without_home(const std::string& clear, const std::string& home) {
    constexpr std::string_view erase_display = "\033[2J";
    if (home.empty() || clear.size() != home.size() + erase_display.size()) return {};
    return clear.starts_with(home) && clear.ends_with(erase_display) ? std::string(erase_display) : std::string();
}

TerminalCodes terminfo_codes(int output_fd) {
    termios modes{};
    const bool returns =
        tcgetattr(output_fd, &modes) == 0 && (modes.c_oflag & OPOST) != 0 && (modes.c_oflag & ONLCR) != 0;
    return {.cup = capability("cup"),
            .hpa = capability("hpa"),
            .vpa = capability("vpa"),
            .cuf = capability("cuf"),
            .cuf1 = capability("cuf1"),
            .cub = capability("cub"),
            .cub1 = capability("cub1"),
            .cuu = capability("cuu"),
            .cuu1 = capability("cuu1"),
            .cud = capability("cud"),
            .cud1 = capability("cud1"),
            .cr = capability("cr"),
            .ind = capability("ind"),
            .ri = capability("ri"),
            .el = capability("el"),
            .ed = capability("ed"),
            .clear = capability("clear"),
            .setaf = capability("setaf"),
            .setab = capability("setab"),
            .sgr = capability("sgr"),
            .sgr0 = capability("sgr0"),
            .bold = capability("bold"),
            .normal = normal_intensity(capability("setaf")),
            .rev = capability("rev"),
            .civis = capability("civis"),
            .cnorm = capability("cnorm"),
            .cvvis = capability("cvvis"),
            .am = flag("am"),
            .xenl = flag("xenl"),
            .bce = flag("bce"),
            .newline_returns = returns,
            .u7 = capability("u7"),
            .clear_in_place = clear_without_home(capability("clear"), capability("home"))};
}

}  // namespace terminal

// An xterm as its terminfo entry describes it, padding and all left out, and without the
// status request: every frame goes out at once. For the writer's and the painter's tests.
#pragma once

#include "hosts/terminal/terminal_codes.h"

namespace testing_terminal {

inline terminal::TerminalCodes xterm() {
    return {.cup = "\033[%i%p1%d;%p2%dH",
            .hpa = "\033[%i%p1%dG",
            .vpa = "\033[%i%p1%dd",
            .cuf = "\033[%p1%dC",
            .cuf1 = "\033[C",
            .cub = "\033[%p1%dD",
            .cub1 = "\b",
            .cuu = "\033[%p1%dA",
            .cuu1 = "\033[A",
            .cud = "\033[%p1%dB",
            .cud1 = "\n",
            .cr = "\r",
            .ind = "\n",
            .ri = "\033M",
            .el = "\033[K",
            .ed = "\033[J",
            .clear = "\033[H\033[2J",
            .setaf = "\033[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m",
            .setab = "\033[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m",
            .sgr = "%?%p9%t\033(0%e\033(B%;\033[0%?%p6%t;1%;%?%p2%t;4%;%?%p1%p3%|%t;7%;%?%p4%t;5%;%?%p7%t;8%;m",
            .sgr0 = "\033(B\033[m",
            .bold = "\033[1m",
            .rev = "\033[7m",
            .civis = "\033[?25l",
            .cnorm = "\033[?12l\033[?25h",
            .cvvis = "\033[?12;25h",
            .am = true,
            .xenl = true,
            .bce = true};
}

}  // namespace testing_terminal

#include "screen/boss_key.h"

#include "pc/colors.h"
#include "pc/kamenicky.h"
#include "pc/machine.h"
#include "screen/marked_text.h"
#include "screen/screen_font.h"

namespace kronobal {

void shell_escape() {
    clear_screen(pc::LIGHT_GREY, pc::BLACK);
    restore_screen_font();
    pc::set_cursor_type(pc::CURSOR_NORMAL);
    if (!pc::run_command_interpreter()) {
        // One message for every way it can fail; only the character C, in either case, goes on.
        pc::stdout_write(in_edition({"Není dostatek paměti. Pokud je to nutné, pokračuj Alt-Ctrl-Del nebo 'C'.\n"_k,
                                     "Not enough memory. If you must, continue with Alt-Ctrl-Del or 'C'.\n"_k}));
        while (key_letter(read_key()) != 'C') {
        }
    }
    clear_screen(pc::LIGHT_GREY, pc::BLACK);
    load_screen_font();
    pc::set_cursor_type(pc::CURSOR_HIDDEN);
}

}  // namespace kronobal

#include "screen/title.h"

#include "pc/machine.h"
#include "screen/flying_letters.h"
#include "screen/marked_text.h"
#include "screen/screen_font.h"
#include "screen/title_texts.h"

namespace kronobal {

namespace {

constexpr int TITLE_STEP_MS = 4;
constexpr int NOTICE_STEP_MS = 1;  // the subtitle too: halved to none in 80 columns
constexpr int ENDING_TITLE_STEP_MS = 5;
constexpr int CREDIT_STEP_MS = 2;
constexpr int BEFORE_TEXT_PAUSE_MS = 300;  // before the intro, before each credit line, at the end

}  // namespace

void show_title() {
    clear_screen(pc::LIGHT_GREY, pc::BLACK);
    // Every line sets its own mode, so each cycle draws its screen anew.
    pc::repeat_until_key([] {
        fly_text(TITLE_STEP_MS, title_text);
        fly_text(NOTICE_STEP_MS, in_edition(subtitle_text));
        fly_text(NOTICE_STEP_MS, in_edition(maker_notice));
    });
    pc::discard_waiting_keys();

    pc::set_video_mode(3);
    pc::set_cursor_type(pc::CURSOR_HIDDEN);
    load_screen_font();
    pc::pause_ms(BEFORE_TEXT_PAUSE_MS);
    pc::move_cursor(1, pc::SCREEN_ROWS);
    print_narrative(intro_text);
    // Keys typed while the intro rolled up must not end the wait that follows.
    pc::discard_waiting_keys();
}

void show_ending() {
    print_narrative(winning_text);
    read_key();
    scroll_screen_away();

    pc::repeat_until_key([] {
        fly_text(ENDING_TITLE_STEP_MS, title_text);
        for (int line = 0; in_edition(credit_lines[line]) != nullptr && !pc::key_waiting(); ++line) {
            pc::pause_ms(BEFORE_TEXT_PAUSE_MS);
            fly_text(CREDIT_STEP_MS, in_edition(credit_lines[line]));
        }
    });

    pc::set_video_mode(3);
    pc::set_cursor_type(pc::CURSOR_HIDDEN);
    pc::pause_ms(BEFORE_TEXT_PAUSE_MS);
}

}  // namespace kronobal

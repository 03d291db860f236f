// The frame of every command's screen: a fresh screen, what the command shows and asks,
// then exactly one wait for a key, so that the player reads the result before the turn
// screen comes back.
#pragma once

#include "pc/colors.h"
#include "screen/marked_text.h"

namespace kronobal {

template <typename Body>
void command_screen(Body&& body) {
    clear_screen(pc::LIGHT_GREY, pc::BLACK);
    body();
    read_key();
}

}  // namespace kronobal

// The question a program asks at its start when it finds a kept game (hosts/record/
// kept_game.h) neither won nor quit: "Pokračovat ve hře? [A/N]" ("Continue the game? [Y/N]"
// in English, the edition chosen for the program), on the PC's screen in the
// colours and the font of the game's own question whether to quit, before the game itself
// starts. Its keys are no part of the game: they are not recorded.
#pragma once

#include <functional>

#include "pc/host.h"

namespace record {

// How the game prints its questions; each host's main.cpp takes them from the game.
struct QuestionStyle {
    int text_color = 7;                 // 0-15, on black
    int highlight_color = 15;           // the letters to press
    std::function<void()> load_font{};  // the game's own font, which draws its Czech letters
};

enum class Answer { go_on, start_anew, none };

struct Asked {
    Answer answer = Answer::none;  // none: the host ended the program before an answer came
    int exit_status = 0;           // with none, the status the host ended it with
};

// Shows the question on a freshly powered PC attached to `host` and waits for A (Y in
// English: go on) or N or Esc (start anew); every other key is passed over, as the game's
// questions do.
Asked ask_to_go_on(pc::Host& host, const QuestionStyle& style);

}  // namespace record

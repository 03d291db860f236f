// The game in a browser page. The page calls main with the start time, in seconds since
// 1970, once the game's font is in place beside it, and "continue" after it when it has put
// a game it kept in GAME_FILE: the game goes on with that one instead of a new one. Either
// way the game is recorded in GAME_FILE, which the page keeps as it is played. When a game
// ends, the page says so and waits for the player; the next game starts at the start time
// the page gives then, and main never returns.
#include <emscripten.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

#include "game/turn_loop.h"
#include "hosts/record/recorded_play.h"
#include "hosts/web/web_host.h"
#include "model/world_model.h"
#include "pc/machine.h"

// The game is over, won or quit: the page forgets the game it kept, says that the game has
// ended, and resolves with the start time of the next game once the player asks for one.
EM_ASYNC_JS(double, page_game_over, (), { return await kronobal.gameOver(); });

namespace {

constexpr const char* GAME_FILE = "/game.keys";

const record::Game game = {.run = kronobal::run_game,
                           .restart = kronobal::start_over,
                           .won = [] { return kronobal::game_won != 0; },
                           .turn_screen = kronobal::shows_turn_screen};

void play_one_game(std::int64_t start, bool go_on) {
    web::WebHost host(start);
    // A kept game that cannot go on (not a recording) gives way to a new one, and a game
    // that cannot be recorded is played all the same: the page is no worse than before. The
    // page forgets a game once it is won or quit, so the one it kept is unfinished.
    std::optional<record::RecordedPlay> play;
    if (go_on) {
        const record::RecordFile kept = {
            .record_path = "", .continue_path = GAME_FILE, .look = record::LookAhead::known_unfinished};
        play.emplace("kronobal", kept, game);
        if (play->refusal() != 0) play.reset();
    }
    if (!play) {
        unlink(GAME_FILE);
        play.emplace("kronobal", record::RecordFile{.record_path = GAME_FILE, .continue_path = "", .look = {}}, game);
        if (play->refusal() != 0) play.emplace("kronobal", record::RecordFile{}, game);
    }
    play->play(host);
    host.show();
}

}  // namespace

extern "C" {

// Whether the page keeps the game now: at its turns, not at its title or intro, nor won.
EMSCRIPTEN_KEEPALIVE int kronobal_playing_turns() { return kronobal::playing_turns() ? 1 : 0; }
}

int main(int argc, char** argv) {
    std::int64_t start = argc > 1 ? std::strtoll(argv[1], nullptr, 10) : std::time(nullptr);
    bool go_on = argc > 2 && std::strcmp(argv[2], "continue") == 0;
    for (;;) {
        play_one_game(start, go_on);
        start = static_cast<std::int64_t>(page_game_over());
        go_on = false;
        kronobal::start_over();
    }
}

// The game in a browser page. The page calls main with the start time, in seconds since
// 1970, once the game's font is in place beside it, and "continue" after it when it has put
// a game it kept in GAME_FILE: the game goes on with that one instead of a new one. Either
// way the game is recorded in GAME_FILE, which the page keeps as it is played.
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

// The page forgets the game it kept: a won or quit game has nothing left to go on with.
EM_JS(void, page_game_over, (), { kronobalSavedGame.ended(); });

namespace {

constexpr const char* GAME_FILE = "/game.keys";

const record::Game game = {.run = kronobal::run_game,
                           .restart = kronobal::start_over,
                           .won = [] { return kronobal::game_won != 0; },
                           .turn_screen = kronobal::shows_turn_screen};

}  // namespace

int main(int argc, char** argv) {
    const std::int64_t start = argc > 1 ? std::strtoll(argv[1], nullptr, 10) : std::time(nullptr);
    const bool go_on = argc > 2 && std::strcmp(argv[2], "continue") == 0;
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
    const int status = play->play(host);
    host.show();
    page_game_over();
    return status;
}

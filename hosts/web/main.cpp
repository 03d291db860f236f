// The game in a browser page. The page calls main with the start time, in seconds since
// 1970, once the game's font is in place beside it, then the page's language, "en" or "cs",
// and "continue" after them when it has put a game it kept in GAME_FILE: the game goes on
// with that one instead of a new one, in the language it was played in; every new game is
// in the page's. Either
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
#include <string>

#include "game/command_keys.h"
#include "game/turn_loop.h"
#include "hosts/record/recorded_play.h"
#include "hosts/web/web_host.h"
#include "model/world_model.h"
#include "pc/codepage.h"
#include "pc/edition.h"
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

void play_one_game(std::int64_t start, pc::Edition page_edition, bool go_on) {
    web::WebHost host(start);
    pc::edition = page_edition;  // a kept game says its own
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

// The game's own labels of its keys, in the edition it is played in, for the touch screen's
// buttons: "en" or "cs" on the first line, then one label a line, its key between '~'
// marks: the menu line's seven commands in order, north, south, east, west, up, down, and
// the quit question's yes and no. UTF-8; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kronobal_key_labels() {
    static std::string text;
    const kronobal::EditionKeys& keys = kronobal::keys_in_edition();
    text.assign(pc::edition_code(pc::edition));
    text += '\n';
    auto add = [](const char* label) {
        for (const char* at = label; *at != 0; ++at)
            pc::append_utf8(text, pc::cell_unicode(static_cast<std::uint8_t>(*at), pc::Font::game));
        text += '\n';
    };
    for (const char* label : keys.commands) add(label);
    for (int direction = kronobal::DIR_NORTH; direction <= kronobal::DIR_DOWN; ++direction)
        add(keys.directions[direction]);
    add(keys.yes);
    add(keys.no);
    return text.c_str();
}
}

int main(int argc, char** argv) {
    std::int64_t start = argc > 1 ? std::strtoll(argv[1], nullptr, 10) : std::time(nullptr);
    const pc::Edition page_edition = pc::edition_from_code(argc > 2 ? argv[2] : "").value_or(pc::Edition::czech);
    bool go_on = argc > 3 && std::strcmp(argv[3], "continue") == 0;
    for (;;) {
        play_one_game(start, page_edition, go_on);
        start = static_cast<std::int64_t>(page_game_over());
        go_on = false;
        kronobal::start_over();
    }
}

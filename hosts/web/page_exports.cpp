// What the page's script calls in the game's module: it turns its events into PC keys here,
// so that one table decides them, asks which key a tap on the picture presses, by the
// window's rule for a click, and what is new on the screen for its live region.
#include <emscripten.h>

#include <string>

#include "hosts/news/screen_news.h"
#include "hosts/pointer/click.h"
#include "hosts/web/key_map.h"
#include "pc/codepage.h"
#include "pc/machine.h"

namespace {

constexpr int NO_KEY = -1;

// The `modifiers` bits the page sends.
constexpr int ALT = 1;
constexpr int CTRL = 2;
constexpr int ALT_GRAPH = 4;

}  // namespace

extern "C" {

// A keydown's `key` and `code` (UTF-8) and modifier bits: the PC key it makes, or -1 for a
// key the game has no use for (the page then leaves it to the browser).
EMSCRIPTEN_KEEPALIVE int kronobal_key_event(const char* key, const char* code, int modifiers) {
    const auto pc_key = web::browser_key(
        key, code,
        {.alt = (modifiers & ALT) != 0, .ctrl = (modifiers & CTRL) != 0, .alt_graph = (modifiers & ALT_GRAPH) != 0});
    return pc_key ? static_cast<int>(*pc_key) : NO_KEY;
}

// A tap at (x, y), each from 0 to 1 across the picture: the key it presses on the PC's
// screen as it is now (Space where the cell has none), or -1 off the picture.
EMSCRIPTEN_KEEPALIVE int kronobal_key_at(double x, double y) {
    const auto pc_key = pointer::click_key(pc::machine().screen, x, y);
    return pc_key ? static_cast<int>(*pc_key) : NO_KEY;
}

// The PC's screen as UTF-8 text, its 25 rows each ending in a line break, every cell the
// character it shows in the font now loaded. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kronobal_screen_text() {
    static std::string text;
    const pc::TextScreen& screen = pc::machine().screen;
    text.clear();
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        for (int column = 1; column <= screen.columns; ++column)
            pc::append_utf8(text, pc::cell_unicode(screen.at(column, row).character, screen.font));
        text += '\n';
    }
    return text.c_str();
}

// What the game has written since the last call, as hosts/news says it, for the live
// region: UTF-8 lines, each ending in a line break, an empty one between paragraphs. The
// page asks whenever the screen stands still. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kronobal_screen_news() {
    static news::ScreenNews reader;
    static std::string text;
    text.clear();
    for (const std::string& line : reader.look(pc::machine().screen, pc::machine().keys_read)) (text += line) += '\n';
    return text.c_str();
}
}

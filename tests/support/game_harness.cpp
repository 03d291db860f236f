#include "tests/support/game_harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/turn_loop.h"
#include "hosts/record/key_script.h"
#include "hosts/script/script_host.h"
#include "hosts/script/snapshot.h"
#include "model/world_model.h"
#include "pc/codepage.h"

namespace harness {

void new_game() { kronobal::start_over(); }

Played run(const std::string& keys, const std::function<void()>& body, Options options) {
    record::KeyScript parsed = record::parse_key_script(keys);
    EXPECT_EQ(parsed.error, "") << "in the key script " << keys;

    Played played;
    script::ScriptSettings settings{std::move(parsed.keys), options.start_time, options.patience_ms, true};
    script::ScriptHost host(std::move(settings), [&played](const script::Snapshot& snapshot) {
        played.waits.push_back(Screen{snapshot.keys_pressed, snapshot.ms, snapshot.screen});
    });
    played.status = script::run_scripted(host, [&body] {
        body();
        return 0;
    });
    // The last snapshot is the final screen, not a wait.
    played.final_screen = played.waits.back();
    played.waits.pop_back();
    played.keys_pressed = host.keys_pressed();
    return played;
}

Played play_game(const std::string& keys, Options options) {
    return run(
        TITLE_KEY + keys, [] { kronobal::run_game(); }, options);
}

Played play_turns(const std::string& keys, Options options) {
    return run(
        keys,
        [] {
            while (kronobal::play_turn()) {
            }
        },
        options);
}

std::string row(const pc::TextScreen& screen, int row_number) {
    std::string line = script::row_text(screen, row_number, pc::Font::game);
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

std::string text(const pc::TextScreen& screen) {
    std::string out;
    for (int r = 1; r <= pc::SCREEN_ROWS; ++r) out += row(screen, r) + "\n";
    return out;
}

std::string fg_row(const pc::TextScreen& screen, int row_number) {
    return script::color_row(screen, row_number, script::ColorLayer::text);
}

namespace {

// The header, the text in Kamenicky whatever font is loaded (tests run without the font
// file), the text colours, and the backgrounds unless they are all black.
std::string golden_text(const Screen& s) {
    const pc::TextScreen& screen = s.screen;
    std::string out = "@ " + script::screen_header(screen) + "\ntext:\n" + text(screen) + "fg:\n";
    std::string backgrounds;
    bool all_black = true;
    for (int r = 1; r <= pc::SCREEN_ROWS; ++r) {
        out += fg_row(screen, r) + "\n";
        const std::string line = script::color_row(screen, r, script::ColorLayer::background);
        all_black = all_black && line.find_first_not_of('0') == std::string::npos;
        backgrounds += line + "\n";
    }
    return out + (all_black ? "bg: all 0\n" : "bg:\n" + backgrounds);
}

}  // namespace

void expect_golden(const std::string& name, const Screen& screen) {
    const std::string path = std::string(KRONOBAL_SOURCE_DIR) + "/tests/golden/" + name + ".txt";
    const std::string actual = golden_text(screen);
    const char* update = std::getenv("KRONOBAL_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << "no golden screen " << path << " (run with KRONOBAL_UPDATE_GOLDEN=1 to write it)";
    std::ostringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "the screen differs from " << path;
}

std::string kamenicky(const std::string& utf8) {
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = pc::next_utf8(utf8, at);
        const int byte = code < 0x80 ? static_cast<int>(code) : pc::kamenicky_from_unicode(code);
        EXPECT_GE(byte, 0) << "not in Kamenicky: " << utf8;
        out += static_cast<char>(byte);
    }
    return out;
}

}  // namespace harness

// The painter converts, compares and hashes only the rows the game wrote since its last
// frame. Two painters watch the same game: one the game's screen, the other a copy of it
// with every row marked written at each frame, which converts and compares everything as
// a painter that kept nothing would. Every byte they send must be the same.
#include "hosts/terminal/painter.h"

#include <curses.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "game/turn_loop.h"
#include "hosts/record/key_replay.h"
#include "hosts/record/script_input.h"
#include "pc/host.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "tests/terminal/scripted_game.h"
#include "tests/terminal/xterm_codes.h"

namespace {

// Curses on a pseudo-terminal of 80x25, for the painters' idea of the terminal's size.
struct Curses {
    int master = -1, slave = -1;
    FILE* out = nullptr;
    SCREEN* screen = nullptr;
    Curses() {
        winsize size{.ws_row = 25, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
        if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return;
        out = fdopen(dup(slave), "w");
        screen = newterm("xterm-256color", out, stdin);
    }
    ~Curses() {
        if (screen != nullptr) {
            endwin();
            delscreen(screen);
        }
        if (out != nullptr) std::fclose(out);
        close(slave);
        close(master);
    }
};

// What a painter wrote, in a file of its own.
struct Output {
    FILE* file = std::tmpfile();
    ~Output() { std::fclose(file); }
    int fd() const { return fileno(file); }
    std::string bytes(long from = 0) const {
        std::string all;
        std::fseek(file, from, SEEK_SET);
        char chunk[4096];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) all.append(chunk, n);
        return all;
    }
};

// The scripted game with both painters shown every frame.
class TwoPainters final : public testing_terminal::ScriptedGame {
   public:
    TwoPainters(const record::KeyScript& keys, terminal::ColorSupport colors)
        : ScriptedGame(keys),
          kept_(colors, 0, terminal::glyphs_for_locale(), testing_terminal::xterm(), kept_out_.fd()),
          whole_(colors, 0, terminal::glyphs_for_locale(), testing_terminal::xterm(), whole_out_.fd()) {}

    void present(const pc::TextScreen& screen) override {
        kept_.present(screen);
        // The same screen, every row written since the last frame.
        copy_ = screen;
        copy_.write_serial = copy_serial_;
        for (int row = 1; row <= pc::SCREEN_ROWS; ++row) copy_.mark_written(row);
        copy_serial_ = copy_.write_serial;
        whole_.present(copy_);
        ++frames_;
        if (frames_ % 97 == 0) compare();
    }

    // Both sent the same, so far.
    void compare() {
        std::fflush(kept_out_.file);
        std::fflush(whole_out_.file);
        const std::string kept = kept_out_.bytes(compared_);
        ASSERT_EQ(kept, whole_out_.bytes(compared_)) << "by frame " << frames_;
        compared_ += static_cast<long>(kept.size());
        sent_ += kept.size();
    }
    std::size_t sent() const { return sent_; }
    int frames() const { return frames_; }
    terminal::Painter& kept() { return kept_; }
    terminal::Painter& whole() { return whole_; }

   private:
    int frames_ = 0;
    Output kept_out_, whole_out_;
    terminal::Painter kept_, whole_;
    pc::TextScreen copy_;
    std::uint64_t copy_serial_ = 0;
    long compared_ = 0;
    std::size_t sent_ = 0;  // bytes of each output compared so far
};

record::KeyScript walkthrough() {
    const record::ScriptRead read =
        record::read_key_script_file(std::string(KRONOBAL_SOURCE_DIR) + "/scripts/walkthrough.keys");
    EXPECT_EQ(read.read_error + read.script.error, "");
    return read.script;
}

// The title's flying letters in 40 columns, the intro rolling up in 80 with the game's
// font, every turn of the walkthrough and the credits. (The game's state lives on from one
// game to the next in a process: one game here.)
TEST(Painter, FramesFromTheWrittenRowsAloneSendWhatFramesFromAllRowsSend) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    Curses curses;
    ASSERT_NE(curses.screen, nullptr);
    const record::KeyScript keys = walkthrough();
    ASSERT_GT(keys.keys.size(), 50u);
    TwoPainters host(keys, terminal::ColorSupport::sixteen);
    pc::run_machine(host, kronobal::run_game);
    host.compare();
    EXPECT_EQ(host.keys_played(), keys.keys.size());
    EXPECT_GT(host.frames(), 1000);
    EXPECT_GT(host.sent(), 30000u);
}

// A screen written behind the painter's back, every way the game writes: a cell, a row
// rolled up with a new one under it, a character alone, the font, the mode, the cursor.
// Each change must reach the terminal: a row written but skipped would leave it out.
TEST(Painter, EveryRowWrittenSinceTheLastFrameIsSent) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    Curses curses;
    ASSERT_NE(curses.screen, nullptr);
    struct Case {
        const char* what;
        void (*change)(pc::TextScreen&);
    };
    static const std::array<std::uint8_t, 256 * 32> glyphs{};
    const Case cases[] = {
        {"a cell in the middle", [](pc::TextScreen& s) { pc::move_cursor(s, 40, 12), pc::write_character(s, 'Q'); }},
        {"the bottom row", [](pc::TextScreen& s) { pc::move_cursor(s, 1, 25), pc::write_character(s, 'Q'); }},
        {"rolled up", [](pc::TextScreen& s) { pc::scroll_up(s, 7, 0); }},
        {"rolled up, a new bottom row",
         [](pc::TextScreen& s) { pc::scroll_up(s, 7, 0), pc::move_cursor(s, 5, 25), pc::write_character(s, 'Q'); }},
        {"its character alone", [](pc::TextScreen& s) { pc::move_cursor(s, 3, 3), pc::stdout_put(s, 'Q'); }},
        {"cleared in blue", [](pc::TextScreen& s) { s.background = 1, pc::clear(s); }},
        {"the game's font", [](pc::TextScreen& s) { pc::load_font(s, glyphs.data()); }},
        {"40 columns", [](pc::TextScreen& s) { pc::set_mode(s, 1); }},
        {"the cursor", [](pc::TextScreen& s) { pc::move_cursor(s, 70, 20); }},
    };
    for (const Case& c : cases) {
        Output kept_out, fresh_out;
        terminal::Painter kept(terminal::ColorSupport::sixteen, 0, terminal::glyphs_for_locale(),
                               testing_terminal::xterm(), kept_out.fd());
        pc::TextScreen screen;
        pc::set_mode(screen, 3);
        for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
            pc::move_cursor(screen, 1, row);
            for (int column = 1; column <= 60; ++column)
                pc::write_character(screen, static_cast<std::uint8_t>(column == 7 ? 0x80 : 'a' + (row + column) % 26));
        }
        kept.present(screen);
        const long before = std::ftell(kept_out.file);
        c.change(screen);
        kept.present(screen);
        std::fflush(kept_out.file);
        const std::string change = kept_out.bytes().substr(static_cast<std::size_t>(before));
        EXPECT_FALSE(change.empty()) << c.what;
        // What it sent over the first frame is what a painter that saw only the first frame
        // and then the whole changed screen sends.
        terminal::Painter fresh(terminal::ColorSupport::sixteen, 0, terminal::glyphs_for_locale(),
                                testing_terminal::xterm(), fresh_out.fd());
        pc::TextScreen first;
        pc::set_mode(first, 3);
        for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
            pc::move_cursor(first, 1, row);
            for (int column = 1; column <= 60; ++column)
                pc::write_character(first, static_cast<std::uint8_t>(column == 7 ? 0x80 : 'a' + (row + column) % 26));
        }
        fresh.present(first);
        const long fresh_before = std::ftell(fresh_out.file);
        pc::TextScreen changed = screen;
        for (int row = 1; row <= pc::SCREEN_ROWS; ++row) changed.mark_written(row);
        first = changed;  // the same object, every row written
        fresh.present(first);
        std::fflush(fresh_out.file);
        EXPECT_EQ(change, fresh_out.bytes().substr(static_cast<std::size_t>(fresh_before))) << c.what;
    }
}

}  // namespace

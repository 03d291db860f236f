// The game's screens drawn on five kinds of terminal and replayed there: the title's flying
// letters, the intro, every turn of a whole game and the credits, each frame the painter
// sends played through an emulated terminal of that kind (terminal_emulator.h), and what it
// then shows compared, cell by cell and in colour, with the PC screen the game shows, the
// one the script host prints. At every frame: the title's letters in flight are the frames
// most likely to go wrong.
#include <curses.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/turn_loop.h"
#include "hosts/record/key_replay.h"
#include "hosts/record/key_script.h"
#include "hosts/record/script_input.h"
#include "hosts/terminal/background_answer.h"
#include "hosts/terminal/colors.h"
#include "hosts/terminal/curses_setup.h"
#include "hosts/terminal/geometry.h"
#include "hosts/terminal/glyphs.h"
#include "hosts/terminal/painter.h"
#include "hosts/terminal/terminal_codes.h"
#include "model/color_schemes.h"
#include "pc/host.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "tests/terminal/scripted_game.h"
#include "tests/terminal/terminal_emulator.h"

namespace {

using testing_terminal::Dialect;

// The PC's colours 0-7 (black, blue, green, cyan, red, magenta, brown, light grey) as a
// terminal numbers them (black, red, green, yellow, blue, magenta, cyan, white); its bright
// ones are 8 more on both.
constexpr std::array<short, 8> TERMINAL_OF_PC = {0, 4, 2, 6, 1, 5, 3, 7};

// What the terminal game highlights (its ~ marks), shown in bold without colour.
constexpr terminal::HighlightColors HIGHLIGHTS = 1 << kronobal::narrative_colors.highlight_text |
                                                 1 << kronobal::list_colors.highlight_text |
                                                 1 << kronobal::exit_colors.highlight_text;

// A kind of terminal, as its terminfo entry describes it.
struct Kind {
    const char* term;
    Dialect dialect;
    terminal::ColorSupport colours;  // what the game finds it can show there
    bool bold_brightens;             // bold text shows in the bright colour, as on the console
};

constexpr Kind XTERM = {.term = "xterm-256color",
                        .dialect = testing_terminal::XTERM_DIALECT,
                        .colours = terminal::ColorSupport::sixteen,
                        .bold_brightens = false};
// screen's and tmux's entries are alike: no bce, ech or rep.
constexpr Dialect SCREEN_OR_TMUX = {
    .colors = 256, .bright_colors = true, .column_row_moves = true, .scroll_lines = true, .cursor_modes = true};
constexpr Kind SCREEN_KIND = {.term = "screen-256color",
                              .dialect = SCREEN_OR_TMUX,
                              .colours = terminal::ColorSupport::sixteen,
                              .bold_brightens = false};
constexpr Kind TMUX = {.term = "tmux-256color",
                       .dialect = SCREEN_OR_TMUX,
                       .colours = terminal::ColorSupport::sixteen,
                       .bold_brightens = false};
constexpr Kind LINUX_CONSOLE = {.term = "linux",
                                .dialect = {.bce = true,
                                            .colors = 8,
                                            .column_row_moves = true,
                                            .erase_characters = true,
                                            .cursor_modes = true,
                                            .linux_console = true},
                                .colours = terminal::ColorSupport::eight,
                                .bold_brightens = true};
// Nothing beyond the VT100's own: no colour, no column or row moves, no cursor modes.
constexpr Kind VT100 = {
    .term = "vt100", .dialect = {}, .colours = terminal::ColorSupport::none, .bold_brightens = false};

// How the terminal driver takes a line feed: the game's curses turns its carriage return
// off (nonl), and the writer knows a driver that keeps it (ONLCR) from the terminal's modes.
enum class LineFeeds { bare, returning };

struct Case {
    const Kind& kind;
    LineFeeds line_feeds;
    // The terminal has told the game that its default background is black, so that a blank
    // in the default background shows what one in black would. Where the painter has not
    // been told, the default background is a colour of its own (a light terminal's white).
    bool default_background_black = false;
};

const Case CASES[] = {
    // As the game leaves the driver, on every kind.
    {XTERM, LineFeeds::bare},
    {SCREEN_KIND, LineFeeds::bare},
    {TMUX, LineFeeds::bare},
    {LINUX_CONSOLE, LineFeeds::bare},
    {VT100, LineFeeds::bare},
    // With a driver that returns the carriage.
    {SCREEN_KIND, LineFeeds::returning},
    {TMUX, LineFeeds::returning},
    // Where the terminal fills an erase with the background, a driver returning the
    // carriage once made the title's frame 415 clear the rows from 18 down and leave the
    // letters there off: a clear tried from one row kept the bytes of one tried above it.
    {XTERM, LineFeeds::returning},
    {LINUX_CONSOLE, LineFeeds::returning},
    {VT100, LineFeeds::returning},
    // screen and tmux answering the painter's question that their default background is
    // black: from then on the default stands in for black.
    {SCREEN_KIND, LineFeeds::bare, true},
    {TMUX, LineFeeds::bare, true},
};

// The terminal's default colours, told apart from the colours 0-255 and from each other.
constexpr short DEFAULT_TEXT = -1, DEFAULT_BACKGROUND = -2;

// What a cell looks like: its character and the colours it shows in.
struct Look {
    char32_t glyph = U' ';
    short foreground = DEFAULT_TEXT, background = DEFAULT_BACKGROUND;
    bool bold = false;
    bool operator==(const Look&) const = default;
};

// A blank shows its background alone.
bool looks_same(const Look& want, const Look& have) {
    if (want.glyph == U' ' || have.glyph == U' ') return want.glyph == have.glyph && want.background == have.background;
    return want == have;
}

std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | c >> 6), out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xe0 | c >> 12), out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
    return out;
}

std::string describe(const Look& look) {
    auto colour = [](short c) {
        return c == DEFAULT_TEXT         ? std::string("default text")
               : c == DEFAULT_BACKGROUND ? std::string("default background")
                                         : std::to_string(c);
    };
    return "'" + utf8(look.glyph) + "' in " + colour(look.foreground) + " on " + colour(look.background) +
           (look.bold ? ", bold" : "");
}

// The emulated cell as the terminal shows it.
Look shown(const testing_terminal::EmulatedCell& cell, const Case& c) {
    Look look{.glyph = cell.glyph,
              .foreground = cell.foreground == testing_terminal::DEFAULT_COLOR ? DEFAULT_TEXT : cell.foreground,
              .background = cell.background == testing_terminal::DEFAULT_COLOR ? DEFAULT_BACKGROUND : cell.background,
              .bold = cell.bold};
    if (c.kind.bold_brightens && look.bold && look.foreground >= 0 && look.foreground < 8) {
        look.foreground = static_cast<short>(look.foreground + 8);
        look.bold = false;
    }
    if (cell.reverse) std::swap(look.foreground, look.background);
    if (c.default_background_black && look.background == DEFAULT_BACKGROUND) look.background = 0;
    return look;
}

// What the terminal should show for a PC cell: its character in the code page of the
// font loaded, in the colour of the same name. Without colour, the game's highlights in
// bold, a background other than black in reverse, text in its own background unseen.
Look wanted(const pc::Cell& cell, pc::Font font, const Case& c, const terminal::Glyphs& glyphs) {
    const int text = cell.text_color & 15, background = cell.background & 7;
    Look look{.glyph = static_cast<char32_t>(glyphs.of(cell.character, font))};
    if (c.kind.colours != terminal::ColorSupport::none) {
        look.foreground = static_cast<short>(TERMINAL_OF_PC[text & 7] + (text & 8));
        look.background = TERMINAL_OF_PC[background];
        return look;
    }
    if (text == background) look.glyph = U' ';
    look.bold = ((HIGHLIGHTS >> text) & 1) != 0;
    if (background != 0) std::swap(look.foreground, look.background);
    return look;
}

// The bytes as a person reads them, the first `most` of them.
std::string escaped(const std::string& bytes, std::size_t most = 400) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size() && i < most; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0x1b)
            out += "\\E";
        else if (b == '\n')
            out += "\\n";
        else if (b == '\r')
            out += "\\r";
        else if (b < 0x20 || b == 0x7f)
            out += "\\x" + std::string(1, "0123456789abcdef"[b >> 4]) + "0123456789abcdef"[b & 15];
        else
            out += static_cast<char>(b);
    }
    if (bytes.size() > most) out += "... (" + std::to_string(bytes.size()) + " bytes)";
    return out;
}

// Curses set up for one kind of terminal on a pseudo-terminal of 80x25, the painter's idea
// of the terminal's size, its entry and its colours.
struct Curses {
    int master = -1, slave = -1;
    FILE* out = nullptr;
    FILE* in = nullptr;
    SCREEN* screen = nullptr;
    explicit Curses(const char* term) {
        winsize size{.ws_row = 25, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
        if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return;
        out = fdopen(dup(slave), "w");
        in = fdopen(dup(slave), "r");
        screen = newterm(term, out, in);
    }
    ~Curses() {
        if (screen != nullptr) {
            set_term(screen);
            endwin();
            delscreen(screen);
        }
        if (out != nullptr) std::fclose(out);
        if (in != nullptr) std::fclose(in);
        close(slave);
        close(master);
    }
    Curses(const Curses&) = delete;
    Curses& operator=(const Curses&) = delete;
};

// Whether the terminal driver of the pseudo-terminal turns a line feed into a carriage
// return and a line feed.
bool driver_returns_carriage(int fd) {
    termios modes{};
    return tcgetattr(fd, &modes) == 0 && (modes.c_oflag & OPOST) != 0 && (modes.c_oflag & ONLCR) != 0;
}

// One kind of terminal watching the game: its painter, what the painter wrote, and the
// emulated terminal those bytes are played on.
class Replay {
   public:
    explicit Replay(const Case& c)
        : case_(c),
          curses_(c.kind.term),
          what_(std::string(c.kind.term) +
                (c.line_feeds == LineFeeds::returning ? ", line feeds returning" : ", bare line feeds") +
                (c.default_background_black ? ", default background black" : "")) {
        if (curses_.screen == nullptr) return;
        termios modes{};
        tcgetattr(curses_.slave, &modes);
        if (c.line_feeds == LineFeeds::returning)
            modes.c_oflag |= OPOST | ONLCR;
        else
            modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
        tcsetattr(curses_.slave, TCSANOW, &modes);
        colours_ = terminal::start_colors();
        Dialect dialect = c.kind.dialect;
        dialect.line_feed_returns = driver_returns_carriage(curses_.slave);
        rows_ = LINES, columns_ = COLS;
        emulator_.emplace(rows_, columns_, dialect);
        painter_.emplace(colours_, HIGHLIGHTS, terminal::glyphs_for_locale(), terminal::terminfo_codes(curses_.slave),
                         fileno(output_));
    }
    ~Replay() {
        painter_.reset();
        std::fclose(output_);
    }
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    bool set_up() const { return painter_.has_value(); }
    const std::string& what() const { return what_; }
    terminal::ColorSupport colours() const { return colours_; }
    const Kind& kind() const { return case_.kind; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    const std::string& failure() const { return failure_; }
    int frames() const { return frames_; }
    int questions() const { return questions_; }  // of the terminal's background
    std::size_t bytes() const { return bytes_; }

    void show(const pc::TextScreen& screen, int frame, const terminal::Glyphs& glyphs) {
        if (!failure_.empty()) return;
        set_term(curses_.screen);
        painter_->present(screen);
        const std::string sent = new_bytes();
        if (!sent.empty()) ++frames_;
        bytes_ += sent.size();
        emulator_->play(sent);
        while (emulator_->take_answer()) painter_->status_answered();
        // A terminal whose default background is black answers the question so, once it
        // has shown what came before.
        for (std::size_t at = sent.find(terminal::BACKGROUND_QUESTION); at != std::string::npos;
             at = sent.find(terminal::BACKGROUND_QUESTION, at + 1)) {
            ++questions_;
            if (case_.default_background_black) painter_->background_answered(true);
        }
        const std::string where =
            "frame " + std::to_string(frame) + " (" + std::to_string(sent.size()) + " bytes: " + escaped(sent) + ")";
        if (!emulator_->fault().empty()) {
            failure_ = emulator_->fault() + ", in " + where;
            return;
        }
        if (emulator_->inside_sequence()) {
            failure_ = "a sequence left unfinished by " + where;
            return;
        }
        compare(screen, glyphs, where);
    }

   private:
    std::string new_bytes() {
        std::string bytes;
        char chunk[4096];
        for (ssize_t n; (n = pread(fileno(output_), chunk, sizeof chunk, read_)) > 0; read_ += n)
            bytes.append(chunk, n);
        return bytes;
    }

    void compare(const pc::TextScreen& screen, const terminal::Glyphs& glyphs, const std::string& where) {
        const int width = terminal::cell_width(screen.columns);
        for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
            for (int column = 1; column <= screen.columns; ++column) {
                const Look want = wanted(screen.at(column, row), screen.font, case_, glyphs);
                for (int half = 0; half < width; ++half) {
                    const int x = (column - 1) * width + half;
                    const Look have = shown(emulator_->at(row - 1, x), case_);
                    // In 40 columns each PC cell is its character and a blank beside it.
                    const Look want_here = half == 0 ? want : Look{.glyph = U' ', .background = want.background};
                    if (!looks_same(want_here, have)) {
                        failure_ = "row " + std::to_string(row) + ", terminal column " + std::to_string(x + 1) +
                                   ": want " + describe(want_here) + ", have " + describe(have) + ", at " + where;
                        return;
                    }
                }
            }
        }
        // The cursor where the PC shows it, and hidden where it hides it and the terminal can.
        const bool visible = screen.cursor_type != pc::CURSOR_HIDDEN;
        if (case_.kind.dialect.cursor_modes && emulator_->cursor_visible() != visible) {
            failure_ = std::string("the cursor ") + (visible ? "hidden" : "shown") + ", at " + where;
            return;
        }
        const int row = screen.cursor_row - 1, column = (screen.cursor_column - 1) * width;
        if (visible && (emulator_->row() != row || emulator_->column() != column))
            failure_ = "the cursor at row " + std::to_string(emulator_->row() + 1) + ", column " +
                       std::to_string(emulator_->column() + 1) + ", not " + std::to_string(row + 1) + ", " +
                       std::to_string(column + 1) + ", at " + where;
    }

    const Case& case_;
    Curses curses_;
    std::string what_;
    terminal::ColorSupport colours_ = terminal::ColorSupport::none;
    int rows_ = 0, columns_ = 0;
    FILE* output_ = std::tmpfile();
    std::optional<testing_terminal::Emulator> emulator_;
    std::optional<terminal::Painter> painter_;
    off_t read_ = 0;
    int frames_ = 0;  // that sent something
    int questions_ = 0;
    std::size_t bytes_ = 0;
    std::string failure_;  // the first difference, with its frame
};

// The scripted game, every frame shown to every replay.
class ReplayingHost final : public testing_terminal::ScriptedGame {
   public:
    ReplayingHost(const record::KeyScript& keys, std::list<Replay>& replays) : ScriptedGame(keys), replays_(replays) {}

    void present(const pc::TextScreen& screen) override {
        ++frames_;
        if (screen.columns == 40) ++title_frames_;
        for (Replay& r : replays_) r.show(screen, frames_, glyphs_);
    }

    int frames() const { return frames_; }
    int title_frames() const { return title_frames_; }

   private:
    std::list<Replay>& replays_;
    const terminal::Glyphs glyphs_ = terminal::glyphs_for_locale();
    int frames_ = 0;
    int title_frames_ = 0;
};

// The walkthrough: a key ends the title once it has flown a whole round, another the
// intro; then every turn screen, walk, menu and message of a whole game, and the credits.
// (The game's state lives on from one game to the next in a process: one game here, drawn
// on every kind at once.)
TEST(Replay, TheWholeGameShowsOnFiveKindsOfTerminalAsOnThePcScreen) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    // The pseudo-terminal's size, not one left in the environment.
    unsetenv("LINES");
    unsetenv("COLUMNS");
    std::list<Replay> replays;
    for (const Case& c : CASES) {
        Replay& replay = replays.emplace_back(c);
        ASSERT_TRUE(replay.set_up()) << replay.what();
        ASSERT_EQ(replay.rows(), 25) << replay.what();
        ASSERT_EQ(replay.columns(), 80) << replay.what();
        EXPECT_EQ(replay.colours(), c.kind.colours) << replay.what();
    }
    const record::ScriptRead read =
        record::read_key_script_file(std::string(KRONOBAL_SOURCE_DIR) + "/scripts/walkthrough.keys");
    ASSERT_EQ(read.read_error + read.script.error, "");
    const record::KeyScript& keys = read.script;
    ASSERT_GT(keys.keys.size(), 50u);
    ReplayingHost host(keys, replays);
    pc::run_machine(host, kronobal::run_game);
    EXPECT_EQ(host.keys_played(), keys.keys.size());
    EXPECT_GT(host.title_frames(), 1000);
    for (const Replay& replay : replays) {
        EXPECT_EQ(replay.failure(), "") << replay.what();
        EXPECT_GT(replay.frames(), 500) << replay.what();
        // Asked once, of a terminal that clears only in its default background alone.
        const bool asks = !replay.kind().dialect.bce && replay.colours() != terminal::ColorSupport::none;
        EXPECT_EQ(replay.questions(), asks ? 1 : 0) << replay.what();
        std::printf("%s: %d of %d frames sent something, %zu bytes\n", replay.what().c_str(), replay.frames(),
                    host.frames(), replay.bytes());
    }
}

}  // namespace

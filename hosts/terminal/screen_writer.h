// Writes the terminal's whole picture as the game wants it, sending only the difference
// from what the terminal shows: the cheapest cursor moves, a colour sequence only where the
// colours change, clear to the end of a line for blank tails, line feeds where everything
// moved up; or, where that is shorter, the screen cleared (whole, or from a row down) and
// only what is not blank drawn again. Every sequence comes from the terminal's terminfo entry. The bytes of a frame
// gather in one buffer, for one write.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "hosts/terminal/colors.h"
#include "hosts/terminal/cursor_moves.h"
#include "hosts/terminal/terminal_codes.h"

namespace terminal {

struct TerminalCell {
    wchar_t glyph = L' ';  // 0: not known
    TerminalStyle style;   // colours -1: the terminal's default
    bool operator==(const TerminalCell&) const = default;
};

// Whether the two look alike on the terminal: a blank (a space, not reversed) shows its
// background only, whatever its text colour.
bool looks_same(const TerminalCell& a, const TerminalCell& b);

// The cursor the terminal shows: the game's underline, the solid block, or none.
enum class CursorLook : std::int8_t { hidden, normal, solid };

class ScreenWriter {
   public:
    explicit ScreenWriter(TerminalCodes codes);
    // Its cursor moves keep a reference to its own codes: a copy or a move would leave the
    // new writer reading the old one's.
    ScreenWriter(const ScreenWriter&) = delete;
    ScreenWriter& operator=(const ScreenWriter&) = delete;
    ScreenWriter(ScreenWriter&&) = delete;
    ScreenWriter& operator=(ScreenWriter&&) = delete;

    // A terminal of this size, its contents unknown.
    void resize(int rows, int columns);
    int rows() const { return rows_; }
    int columns() const { return columns_; }

    // The terminal shows something else now (a shell had it): the next frame clears it.
    void forget();

    // The frame to show, row `row` from 0; everything blank in the default colours after
    // clear_frame. The frame stays from one render to the next: a row asked for here is
    // taken to be written, and only such rows are compared and hashed again (the pointer
    // is for that row's cells alone).
    TerminalCell* frame_row(int row) {
        frame_written_[static_cast<std::size_t>(row)] = 1;
        frame_hash_known_[static_cast<std::size_t>(row)] = 0;
        return &frame_[static_cast<std::size_t>(row) * columns_];
    }
    const TerminalCell* frame_row(int row) const { return &frame_[static_cast<std::size_t>(row) * columns_]; }
    void clear_frame();

    // The bytes that make the terminal show the frame, with the cursor at (row, column)
    // looking `look`; empty when it shows it already. Valid until the next call.
    const std::string& render(CursorPlace cursor, CursorLook look);

    // The terminal's default background shows the same black as black does (it said so):
    // what it shows in either is taken to look alike, and the frames to come bring the
    // default for black, so that clearing, which fills with the default on a terminal
    // without `bce`, stands in for black blanks.
    void default_background_shows_black();

    // The bytes that leave the terminal as curses expects to find it again: attributes
    // off, the cursor visible.
    std::string leave();

   private:
    // Where the bytes and the terminal's state were when a row's drawing began.
    struct Mark {
        std::size_t offset = 0;
        CursorPlace cursor;
        TerminalStyle pen;
        bool pen_known = false;
    };
    Mark mark() const { return {out_.size(), cursor_, pen_, pen_known_}; }
    void go_back(const Mark& mark);

    TerminalCell& shown(int row, int column) { return shown_[static_cast<std::size_t>(row) * columns_ + column]; }
    bool row_shown_as_framed(int row);
    void note_rows_shown();
    void draw_cheapest();
    bool draw_cleared_from(int row, const Mark& before, short background);
    bool clear_from(int row, short background);
    bool clears_in_place(short background);
    // The fewest bytes a clear of the whole screen takes, the cursor's move after it aside.
    std::size_t least_clear_bytes() const {
        return codes_.clear_in_place.empty() ? codes_.clear.size()
                                             : std::min(codes_.clear.size(), codes_.clear_in_place.size());
    }
    bool clear_without_clear(short background);
    void scroll_if_moved_up();
    void write_row(int row);
    void move_to(int row, int column);
    void set_pen(const TerminalStyle& style, bool blank);
    void append_attributes(const std::string& code);
    void flush_attributes();
    void put(const TerminalCell& cell, int row, int column);
    bool rewrites_as_shown(int row, int from, int to, std::string& into);
    void show_cursor(CursorLook look);
    TerminalStyle most_common_background() const;

    TerminalCodes codes_;
    CursorMoves moves_;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<TerminalCell> frame_;
    std::vector<TerminalCell> shown_;
    bool shown_known_ = false;
    TerminalStyle pen_;
    bool pen_known_ = false;
    CursorPlace cursor_;
    CursorLook look_ = CursorLook::normal;
    bool look_known_ = false;
    std::string out_;
    std::string attributes_;  // parameters of select-graphic-rendition sequences not sent yet
    std::string rewrite_from_cursor_;
    std::string rewrite_from_line_start_;
    std::string move_scratch_;
    // The frame's rows, then the terminal's, each hashed as scroll_if_moved_up compares them.
    std::vector<std::uint64_t> row_hashes_;
    // By row: the frame's row written since the last render; its hash, and the terminal's,
    // still right; the terminal showing the frame's row as it was at the last render's end.
    // A row neither written nor left different then is not looked at again.
    std::vector<std::uint8_t> frame_written_;
    std::vector<std::uint8_t> frame_hash_known_;
    std::vector<std::uint8_t> shown_hash_known_;
    std::vector<std::uint8_t> row_as_framed_;
    bool shown_moved_ = true;  // this render scrolled or cleared: every row looked at
    // For the choice between changing cells and clearing first: each row's start, the cells
    // a clear leaves to draw from each row down, the changes' bytes and picture kept aside.
    std::vector<Mark> row_marks_;
    std::vector<int> left_to_draw_;
    std::vector<int> candidates_;
    std::string changes_;
    std::vector<TerminalCell> shown_by_changes_;
};

}  // namespace terminal

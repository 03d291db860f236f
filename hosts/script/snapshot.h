// The screen as text a person can read: a header line and one line per row, or one line
// of JSON with the colours too. The tests' golden screens are made of the same pieces.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "hosts/script/script_host.h"

namespace script {

// Row `row` (from 1) as UTF-8, every cell's byte read in the code page of `font`, full
// width.
std::string row_text(const pc::TextScreen& screen, int row, pc::Font font);

enum class ColorLayer { text, background };
// One hex digit per cell of row `row`: its text colour or its background.
std::string color_row(const pc::TextScreen& screen, int row, ColorLayer layer);

// "mode=M cursor=C,R cursor_visible=V", V being 1 or 0.
std::string screen_header(const pc::TextScreen& screen);

// A snapshot written into memory its caller owns, with room for the longest one: every
// cell three bytes of UTF-8 and escaped. Writing one allocates nothing.
struct SnapshotText {
    static constexpr std::size_t CAPACITY = 16384;
    std::array<char, CAPACITY> bytes;
    std::size_t size = 0;
    std::string_view view() const { return {bytes.data(), size}; }
};

// The same bytes as text_snapshot and json_snapshot, into `out`.
void write_text_snapshot(const Snapshot& snapshot, SnapshotText& out);
void write_json_snapshot(const Snapshot& snapshot, SnapshotText& out);

// "@ keys=K ms=T " and the screen header, then the 25 rows in the code page of the font
// now loaded, trailing spaces removed.
std::string text_snapshot(const Snapshot& snapshot);

// One line: {"keys":K,"ms":T,"mode":M,"cols":W,"cursor":[C,R],"cursor_visible":B,
// "font":"builtin"|"game","text":[25 rows],"fg":[25 rows of hex digits],"bg":[...]}
std::string json_snapshot(const Snapshot& snapshot);

}  // namespace script

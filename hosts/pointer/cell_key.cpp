#include "hosts/pointer/cell_key.h"

#include <array>

#include "pc/key_codes.h"

namespace pointer {

namespace {

bool blank(const pc::Cell& cell) { return cell.character == ' ' || cell.character == 0; }

pc::KeyCode key_of(std::uint8_t character) {
    if (character >= 0x20 && character < 0x7F) return pc::ascii_key(static_cast<char>(character));
    return pc::character_key(character);
}

std::optional<pc::KeyCode> menu_entry(const pc::TextScreen& screen, int row) {
    if (screen.columns < 3) return std::nullopt;
    const std::uint8_t letter = screen.at(2, row).character;
    if (screen.at(1, row).character != '[' || screen.at(3, row).character != ']' || blank(screen.at(2, row)))
        return std::nullopt;
    return key_of(letter);
}

// A label is a run of text that two blanks in a row, or the screen's edge, end: a command
// of the menu line ("Co neseš"), an exit, a whole line of plain text.
std::optional<pc::KeyCode> highlighted_letter(const pc::TextScreen& screen, int column, int row) {
    const auto gap_at = [&](int at) { return at < 1 || at > screen.columns || blank(screen.at(at, row)); };
    int first = column;
    int last = column;
    while (!(gap_at(first - 1) && gap_at(first - 2))) --first;
    while (!(gap_at(last + 1) && gap_at(last + 2))) ++last;

    // The label's own colour is the one most of its letters have.
    std::array<int, 16> letters_of_color{};
    for (int at = first; at <= last; ++at)
        if (!blank(screen.at(at, row))) ++letters_of_color[screen.at(at, row).text_color & 15];
    int plain = 0;
    for (int color = 1; color < 16; ++color)
        if (letters_of_color[color] > letters_of_color[plain]) plain = color;

    int odd = 0;
    for (int at = first; at <= last; ++at) {
        if (blank(screen.at(at, row)) || (screen.at(at, row).text_color & 15) == plain) continue;
        if (odd != 0) return std::nullopt;  // more than one: not a highlight
        odd = at;
    }
    if (odd == 0) return std::nullopt;
    return key_of(screen.at(odd, row).character);
}

}  // namespace

std::optional<pc::KeyCode> key_at_cell(const pc::TextScreen& screen, int column, int row) {
    if (row < 1 || row > pc::SCREEN_ROWS || column < 1 || column > screen.columns) return std::nullopt;
    if (const auto entry = menu_entry(screen, row)) return entry;
    if (blank(screen.at(column, row))) return std::nullopt;
    return highlighted_letter(screen, column, row);
}

}  // namespace pointer

#include "hosts/script/snapshot.h"

#include "pc/codepage.h"

namespace script {

namespace {

std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void append_json_string(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

template <typename CellDigit>
void append_rows(std::string& out, const pc::TextScreen& screen, CellDigit digit) {
    out += '[';
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        if (row > 1) out += ',';
        std::string line;
        for (int column = 1; column <= screen.columns; ++column) line += digit(screen.at(column, row));
        append_json_string(out, line);
    }
    out += ']';
}

}  // namespace

std::string row_text(const pc::TextScreen& screen, int row) {
    std::string line;
    for (int column = 1; column <= screen.columns; ++column)
        pc::append_utf8(line, pc::cell_unicode(screen.at(column, row).character, screen.font));
    return line;
}

std::string text_snapshot(const Snapshot& snapshot) {
    const pc::TextScreen& screen = snapshot.screen;
    std::string out = "@ keys=" + std::to_string(snapshot.keys_pressed) + " ms=" + std::to_string(snapshot.ms) +
                      " mode=" + std::to_string(screen.mode) + " cursor=" + std::to_string(screen.cursor_column) +
                      "," + std::to_string(screen.cursor_row) + "\n";
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) out += trimmed(row_text(screen, row)) + "\n";
    return out;
}

std::string json_snapshot(const Snapshot& snapshot) {
    static const char hex[] = "0123456789abcdef";
    const pc::TextScreen& screen = snapshot.screen;
    std::string out = "{\"keys\":" + std::to_string(snapshot.keys_pressed) + ",\"ms\":" + std::to_string(snapshot.ms) +
                      ",\"mode\":" + std::to_string(screen.mode) + ",\"cols\":" + std::to_string(screen.columns) +
                      ",\"cursor\":[" + std::to_string(screen.cursor_column) + "," +
                      std::to_string(screen.cursor_row) + "],\"cursor_visible\":" +
                      (screen.cursor_type != pc::CURSOR_HIDDEN ? "true" : "false") + ",\"font\":\"" +
                      (screen.font == pc::Font::game ? "game" : "builtin") + "\",\"text\":[";
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        if (row > 1) out += ',';
        append_json_string(out, row_text(screen, row));
    }
    out += "],\"fg\":";
    append_rows(out, screen, [](const pc::Cell& cell) { return hex[cell.text_color & 15]; });
    out += ",\"bg\":";
    append_rows(out, screen, [](const pc::Cell& cell) { return hex[cell.background & 7]; });
    out += "}\n";
    return out;
}

}  // namespace script

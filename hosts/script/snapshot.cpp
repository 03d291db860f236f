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

void append_color_rows(std::string& out, const pc::TextScreen& screen, ColorLayer layer) {
    out += '[';
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        if (row > 1) out += ',';
        append_json_string(out, color_row(screen, row, layer));
    }
    out += ']';
}

}  // namespace

std::string row_text(const pc::TextScreen& screen, int row, pc::Font font) {
    std::string line;
    for (int column = 1; column <= screen.columns; ++column)
        pc::append_utf8(line, pc::cell_unicode(screen.at(column, row).character, font));
    return line;
}

std::string color_row(const pc::TextScreen& screen, int row, ColorLayer layer) {
    static const char hex[] = "0123456789abcdef";
    std::string line;
    for (int column = 1; column <= screen.columns; ++column) {
        const pc::Cell& cell = screen.at(column, row);
        line += hex[layer == ColorLayer::text ? cell.text_color & 15 : cell.background & 7];
    }
    return line;
}

std::string screen_header(const pc::TextScreen& screen) {
    return "mode=" + std::to_string(screen.mode) + " cursor=" + std::to_string(screen.cursor_column) + "," +
           std::to_string(screen.cursor_row) +
           " cursor_visible=" + (screen.cursor_type != pc::CURSOR_HIDDEN ? "1" : "0");
}

std::string text_snapshot(const Snapshot& snapshot) {
    const pc::TextScreen& screen = snapshot.screen;
    std::string out = "@ keys=" + std::to_string(snapshot.keys_pressed) + " ms=" + std::to_string(snapshot.ms) + " " +
                      screen_header(screen) + "\n";
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) out += trimmed(row_text(screen, row, screen.font)) + "\n";
    return out;
}

std::string json_snapshot(const Snapshot& snapshot) {
    const pc::TextScreen& screen = snapshot.screen;
    std::string out = "{\"keys\":" + std::to_string(snapshot.keys_pressed) + ",\"ms\":" + std::to_string(snapshot.ms) +
                      ",\"mode\":" + std::to_string(screen.mode) + ",\"cols\":" + std::to_string(screen.columns) +
                      ",\"cursor\":[" + std::to_string(screen.cursor_column) + "," + std::to_string(screen.cursor_row) +
                      "],\"cursor_visible\":" + (screen.cursor_type != pc::CURSOR_HIDDEN ? "true" : "false") +
                      ",\"font\":\"" + (screen.font == pc::Font::game ? "game" : "builtin") + "\",\"text\":[";
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        if (row > 1) out += ',';
        append_json_string(out, row_text(screen, row, screen.font));
    }
    out += "],\"fg\":";
    append_color_rows(out, screen, ColorLayer::text);
    out += ",\"bg\":";
    append_color_rows(out, screen, ColorLayer::background);
    out += "}\n";
    return out;
}

}  // namespace script

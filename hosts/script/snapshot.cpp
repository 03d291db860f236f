#include "hosts/script/snapshot.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "pc/codepage.h"

namespace script {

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

namespace {

// Every byte of each font's code page as the UTF-8 a snapshot writes for it, made once:
// plain for the text, with a backslash before '"' and '\\' for JSON.
struct alignas(8) Encoded {
    char bytes[4];
    std::uint8_t length;
};
struct EncodingTable {
    std::array<Encoded, 256> plain[2];
    std::array<Encoded, 256> json[2];
};

Encoded encode(char32_t code, bool json) {
    Encoded e{};
    if (json && (code == '"' || code == '\\')) e.bytes[e.length++] = '\\';
    if (code < 0x80) {
        e.bytes[e.length++] = static_cast<char>(code);
    } else if (code < 0x800) {
        e.bytes[e.length++] = static_cast<char>(0xC0 | (code >> 6));
        e.bytes[e.length++] = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        e.bytes[e.length++] = static_cast<char>(0xE0 | (code >> 12));
        e.bytes[e.length++] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        e.bytes[e.length++] = static_cast<char>(0x80 | (code & 0x3F));
    }
    return e;
}

const EncodingTable& encoding_table() {
    static const EncodingTable table = [] {
        EncodingTable t{};
        for (int font = 0; font < 2; ++font)
            for (int byte = 0; byte < 256; ++byte) {
                const char32_t code = pc::cell_unicode(static_cast<std::uint8_t>(byte), static_cast<pc::Font>(font));
                t.plain[font][byte] = encode(code, false);
                t.json[font][byte] = encode(code, true);
            }
        return t;
    }();
    return table;
}

// Appends to a SnapshotText, which has room for the longest snapshot.
struct Writer {
    char* at;

    void put(char c) { *at++ = c; }
    void put(std::string_view text) { at = std::copy(text.begin(), text.end(), at); }
    void number(long long value) { at = std::to_chars(at, at + 24, value).ptr; }
    // Reads go to locals first: every byte written could alias the screen, as far as the
    // compiler knows, and would make it read each cell again.
    void row(const pc::TextScreen& screen, int row, const std::array<Encoded, 256>& encoding, int columns) {
        const pc::Cell* const cells = &screen.at(1, row);
        char* out = at;
        for (int column = 0; column < columns; ++column) {
            const Encoded& e = encoding[cells[column].character];
            std::memcpy(out, e.bytes, 4);  // the buffer always has room past the end
            out += e.length;
        }
        at = out;
    }
    void color_rows(const pc::TextScreen& screen, ColorLayer layer) {
        static constexpr char hex[] = "0123456789abcdef";
        const int columns = screen.columns;  // a multiple of 8
        const int mask = layer == ColorLayer::text ? 15 : 7;
        const int offset = layer == ColorLayer::text ? 1 : 2;  // the colour's byte in a cell
        put('[');
        for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
            if (row > 1) put(',');
            put('"');
            const auto* const cells = reinterpret_cast<const std::uint8_t*>(&screen.at(1, row));
            char* out = at;
            for (int column = 0; column < columns; column += 8) {
                char digits[8];
                for (int i = 0; i < 8; ++i) digits[i] = hex[cells[(column + i) * sizeof(pc::Cell) + offset] & mask];
                std::memcpy(out + column, digits, 8);
            }
            at = out + columns;
            put('"');
        }
        put(']');
    }
};

}  // namespace

void write_text_snapshot(const Snapshot& snapshot, SnapshotText& out) {
    const pc::TextScreen& screen = snapshot.screen;
    Writer w{out.bytes.data()};
    w.put("@ keys=");
    w.number(snapshot.keys_pressed);
    w.put(" ms=");
    w.number(snapshot.ms);
    w.put(" mode=");
    w.number(screen.mode);
    w.put(" cursor=");
    w.number(screen.cursor_column);
    w.put(',');
    w.number(screen.cursor_row);
    w.put(screen.cursor_type != pc::CURSOR_HIDDEN ? " cursor_visible=1\n" : " cursor_visible=0\n");
    const auto& encoding = encoding_table().plain[screen.font == pc::Font::game ? 1 : 0];
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        // Trailing blanks are left out, so only the cells before them are written.
        const pc::Cell* cell = &screen.at(1, row);
        int columns = screen.columns;
        while (columns > 0 && encoding[cell[columns - 1].character].bytes[0] == ' ' &&
               encoding[cell[columns - 1].character].length == 1)
            --columns;
        w.row(screen, row, encoding, columns);
        w.put('\n');
    }
    out.size = static_cast<std::size_t>(w.at - out.bytes.data());
}

void write_json_snapshot(const Snapshot& snapshot, SnapshotText& out) {
    const pc::TextScreen& screen = snapshot.screen;
    Writer w{out.bytes.data()};
    w.put("{\"keys\":");
    w.number(snapshot.keys_pressed);
    w.put(",\"ms\":");
    w.number(snapshot.ms);
    w.put(",\"mode\":");
    w.number(screen.mode);
    w.put(",\"cols\":");
    w.number(screen.columns);
    w.put(",\"cursor\":[");
    w.number(screen.cursor_column);
    w.put(',');
    w.number(screen.cursor_row);
    w.put(screen.cursor_type != pc::CURSOR_HIDDEN ? "],\"cursor_visible\":true" : "],\"cursor_visible\":false");
    w.put(screen.font == pc::Font::game ? ",\"font\":\"game\",\"text\":[" : ",\"font\":\"builtin\",\"text\":[");
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        if (row > 1) w.put(',');
        w.put('"');
        w.row(screen, row, encoding_table().json[screen.font == pc::Font::game ? 1 : 0], screen.columns);
        w.put('"');
    }
    w.put("],\"fg\":");
    w.color_rows(screen, ColorLayer::text);
    w.put(",\"bg\":");
    w.color_rows(screen, ColorLayer::background);
    w.put("}\n");
    out.size = static_cast<std::size_t>(w.at - out.bytes.data());
}

std::string text_snapshot(const Snapshot& snapshot) {
    SnapshotText text;
    write_text_snapshot(snapshot, text);
    return std::string(text.view());
}

std::string json_snapshot(const Snapshot& snapshot) {
    SnapshotText text;
    write_json_snapshot(snapshot, text);
    return std::string(text.view());
}

}  // namespace script

#include "hosts/script/snapshot.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "pc/codepage.h"

namespace script {

namespace {

// Every byte of each font's code page as the UTF-8 a snapshot writes for it, made once:
// plain for the text, with a backslash before '"' and '\\' for JSON.
struct alignas(8) Encoded {
    char bytes[4];
    std::uint8_t length;
};
using Encoding = std::array<Encoded, 256>;
struct EncodingTable {
    Encoding plain[2];
    Encoding json[2];
};

Encoded encode(char32_t code, bool json) {
    std::string utf8;
    if (json && (code == '"' || code == '\\')) utf8 += '\\';
    pc::append_utf8(utf8, code);
    Encoded e{};
    e.length = static_cast<std::uint8_t>(utf8.size());
    std::memcpy(e.bytes, utf8.data(), utf8.size());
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

int font_index(pc::Font font) { return font == pc::Font::game ? 1 : 0; }

// Appends to a buffer that has room for all it is given, and 4 bytes more.
struct Writer {
    char* at;

    void put(char c) { *at++ = c; }
    void put(std::string_view text) { at = std::copy(text.begin(), text.end(), at); }
    void number(long long value) { at = std::to_chars(at, at + 24, value).ptr; }
    // Reads go to locals first: every byte written could alias the screen, as far as the
    // compiler knows, and would make it read each cell again.
    void row(const pc::TextScreen& screen, int row, const Encoding& encoding, int columns) {
        const pc::Cell* const cells = screen.row_cells(row);
        char* out = at;
        for (int column = 0; column < columns; ++column) {
            const Encoded& e = encoding[cells[column].character];
            std::memcpy(out, e.bytes, 4);  // the buffer always has room past the end
            out += e.length;
        }
        at = out;
    }
    void color_row(const pc::TextScreen& screen, int row, ColorLayer layer) {
        static constexpr char hex[] = "0123456789abcdef";
        const pc::Cell* const cells = screen.row_cells(row);
        char* out = at;
        for (int column = 0; column < screen.columns; ++column)
            out[column] = hex[layer == ColorLayer::text ? cells[column].text_color & 15 : cells[column].background & 7];
        at = out + screen.columns;
    }
    void color_rows(const pc::TextScreen& screen, ColorLayer layer) {
        put('[');
        for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
            if (row > 1) put(',');
            put('"');
            color_row(screen, row, layer);
            put('"');
        }
        put(']');
    }
    void header(const pc::TextScreen& screen) {
        put("mode=");
        number(screen.mode);
        put(" cursor=");
        number(screen.cursor_column);
        put(',');
        number(screen.cursor_row);
        put(screen.cursor_type != pc::CURSOR_HIDDEN ? " cursor_visible=1" : " cursor_visible=0");
    }
};

// A string made by one Writer call, for the pieces the golden screens share.
template <typename Write>
std::string written(Write write) {
    char buffer[pc::MAX_COLUMNS * 4 + 8];
    Writer w{buffer};
    write(w);
    return std::string(buffer, w.at);
}

}  // namespace

std::string row_text(const pc::TextScreen& screen, int row, pc::Font font) {
    return written([&](Writer& w) { w.row(screen, row, encoding_table().plain[font_index(font)], screen.columns); });
}

std::string color_row(const pc::TextScreen& screen, int row, ColorLayer layer) {
    return written([&](Writer& w) { w.color_row(screen, row, layer); });
}

std::string screen_header(const pc::TextScreen& screen) {
    return written([&](Writer& w) { w.header(screen); });
}

void write_text_snapshot(const Snapshot& snapshot, SnapshotText& out) {
    const pc::TextScreen& screen = snapshot.screen;
    Writer w{out.bytes.data()};
    w.put("@ keys=");
    w.number(snapshot.keys_pressed);
    w.put(" ms=");
    w.number(snapshot.ms);
    w.put(' ');
    w.header(screen);
    w.put('\n');
    const Encoding& encoding = encoding_table().plain[font_index(screen.font)];
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        // Trailing blanks are left out, so only the cells before them are written.
        const pc::Cell* cell = screen.row_cells(row);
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
        w.row(screen, row, encoding_table().json[font_index(screen.font)], screen.columns);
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

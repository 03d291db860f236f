// The committed font data: the game's zodid.fnt and the PC's built-in 8x16 table.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pc/builtin_font.h"
#include "pc/kamenicky.h"

namespace {

constexpr std::size_t FONT_FILE_SIZE = 8199;
constexpr std::size_t HEADER_SIZE = 7;
constexpr std::size_t GLYPH_SIZE = 32;

std::vector<std::uint8_t> read_font_file() {
    std::ifstream in(KRONOBAL_SOURCE_DIR "/zodid.fnt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Glyph = std::array<std::uint8_t, 16>;

Glyph game_glyph(const std::vector<std::uint8_t>& file, std::uint8_t code) {
    Glyph glyph{};
    std::memcpy(glyph.data(), file.data() + HEADER_SIZE + GLYPH_SIZE * code, glyph.size());
    return glyph;
}

Glyph builtin_glyph(std::uint8_t code) {
    Glyph glyph{};
    std::memcpy(glyph.data(), pc::builtin_font_8x16.data() + 16 * code, glyph.size());
    return glyph;
}

bool blank(const Glyph& glyph) {
    for (std::uint8_t row : glyph)
        if (row != 0) return false;
    return true;
}

// One glyph as 16 rows of '#' and '.', the leftmost pixel first.
Glyph drawn(const std::array<const char*, 16>& rows) {
    Glyph glyph{};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int bit = 0; bit < 8; ++bit)
            if (rows[r][bit] == '#') glyph[r] |= static_cast<std::uint8_t>(0x80 >> bit);
    return glyph;
}

std::uint8_t byte_of(const char* kamenicky) { return static_cast<std::uint8_t>(kamenicky[0]); }

TEST(FontFile, HoldsAHeaderAnd256GlyphsWhoseHiddenRowsAreZero) {
    const auto file = read_font_file();
    ASSERT_EQ(file.size(), FONT_FILE_SIZE);
    for (std::size_t code = 0; code < 256; ++code)
        for (std::size_t row = 16; row < GLYPH_SIZE; ++row)
            EXPECT_EQ(file[HEADER_SIZE + GLYPH_SIZE * code + row], 0) << "code " << code << " row " << row;
}

// The expected pictures were copied from the console font's own bitmaps (Uni2-VGA16).
TEST(FontFile, DrawsLettersAndLinesAsTheConsoleFontDoes) {
    const auto file = read_font_file();
    ASSERT_EQ(file.size(), FONT_FILE_SIZE);
    const Glyph capital_a =
        drawn({"........", "........", "...#....", "..###...", ".##.##..", "##...##.", "##...##.", "#######.",
               "##...##.", "##...##.", "##...##.", "##...##.", "........", "........", "........", "........"});
    const Glyph c_caron =
        drawn({"........", ".##.##..", "..###...", "...#....", "........", ".#####..", "##...##.", "##......",
               "##......", "##......", "##...##.", ".#####..", "........", "........", "........", "........"});
    const Glyph u_ring =
        drawn({"........", "..###...", ".##.##..", "..###...", "........", "##..##..", "##..##..", "##..##..",
               "##..##..", "##..##..", "##..##..", ".###.##.", "........", "........", "........", "........"});
    const Glyph horizontal_line =
        drawn({"........", "........", "........", "........", "........", "........", "........", "########",
               "........", "........", "........", "........", "........", "........", "........", "........"});
    EXPECT_EQ(game_glyph(file, 'A'), capital_a);
    EXPECT_EQ(game_glyph(file, 0x87), c_caron);
    EXPECT_EQ(byte_of("č"_k), 0x87);
    EXPECT_EQ(game_glyph(file, 0x96), u_ring);
    EXPECT_EQ(byte_of("ů"_k), 0x96);
    EXPECT_EQ(game_glyph(file, 0xC4), horizontal_line);
    EXPECT_EQ(builtin_glyph(0xC4), horizontal_line);
    EXPECT_EQ(builtin_glyph('A'), capital_a);
}

TEST(FontFile, EveryLetterOfTheCodePageIsDrawnAndEachAccentShows) {
    const auto file = read_font_file();
    ASSERT_EQ(file.size(), FONT_FILE_SIZE);
    const std::string plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,;:!?-\"'()"_k;
    for (char c : plain) EXPECT_FALSE(blank(game_glyph(file, static_cast<std::uint8_t>(c)))) << c;

    // Each accented letter against its letter without the accent: same length, position by position.
    const std::string accented = "áäčďéěíĺľňóôöŕřšťúůüýžÁÄČĎÉĚÍĹĽŇÓÔÖŔŘŠŤÚŮÜÝŽ"_k;
    const std::string base = "aacdeeillnooorrstuuuyzAACDEEILLNOOORRSTUUUYZ";
    ASSERT_EQ(accented.size(), base.size());
    for (std::size_t i = 0; i < accented.size(); ++i) {
        const Glyph letter = game_glyph(file, static_cast<std::uint8_t>(accented[i]));
        EXPECT_FALSE(blank(letter)) << "byte " << int(static_cast<std::uint8_t>(accented[i]));
        EXPECT_NE(letter, game_glyph(file, static_cast<std::uint8_t>(base[i])))
            << "byte " << int(static_cast<std::uint8_t>(accented[i])) << " looks like " << base[i];
    }
}

TEST(FontFile, OnlyTheZeroByteTheSpaceAndByteFFAreBlankInBothFonts) {
    const auto file = read_font_file();
    ASSERT_EQ(file.size(), FONT_FILE_SIZE);
    for (int code = 0; code < 256; ++code) {
        const bool expect_blank = code == 0x00 || code == 0x20 || code == 0xFF;
        const auto byte = static_cast<std::uint8_t>(code);
        EXPECT_EQ(blank(game_glyph(file, byte)), expect_blank) << "game font, code " << code;
        EXPECT_EQ(blank(builtin_glyph(byte)), expect_blank) << "built-in font, code " << code;
    }
}

TEST(BuiltinFont, DrawsPrintableAsciiAsTheGameFontDoes) {
    const auto file = read_font_file();
    ASSERT_EQ(file.size(), FONT_FILE_SIZE);
    for (int code = 0x21; code <= 0x7E; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        EXPECT_EQ(builtin_glyph(byte), game_glyph(file, byte)) << static_cast<char>(code);
    }
}

}  // namespace

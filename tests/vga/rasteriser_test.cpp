#include "hosts/vga/rasteriser.h"

#include <gtest/gtest.h>

#include <memory>

#include "hosts/vga/cursor_blink.h"
#include "pc/builtin_font.h"
#include "pc/kamenicky.h"
#include "tests/vga/font_file.h"

namespace {

constexpr vga::Pixel YELLOW = 0xFFFF55;
constexpr vga::Pixel BLUE = 0x0000AA;
constexpr vga::Pixel GREEN = 0x00AA00;
constexpr vga::Pixel LIGHT_BLUE = 0x5555FF;
constexpr vga::Pixel BLACK = 0x000000;
constexpr vga::Pixel LIGHT_GREY = 0xAAAAAA;

// The expected picture of one cell, made from a glyph's bits: `width` pixels a bit in 40
// columns (2) or 80 (1), the ninth column given.
using CellPicture = std::vector<vga::Pixel>;

CellPicture expected_cell(const std::uint8_t* rows, vga::Pixel fg, vga::Pixel bg, bool ninth_lit_as_eighth,
                          int width = 1) {
    CellPicture cell;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 9; ++x) {
            const bool lit = x < 8 ? (rows[y] >> (7 - x)) & 1 : ninth_lit_as_eighth && (rows[y] & 1);
            for (int d = 0; d < width; ++d) cell.push_back(lit ? fg : bg);
        }
    }
    return cell;
}

CellPicture drawn_cell(const vga::Raster& raster, int column, int row, int columns = 80) {
    const int width = 720 / columns;
    CellPicture cell;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < width; ++x)
            cell.push_back(raster.pixels[((row - 1) * 16 + y) * 720 + (column - 1) * width + x]);
    return cell;
}

// A screen with the cursor hidden, for the tests that are not about the cursor.
struct Fixture {
    pc::TextScreen screen = [] {
        pc::TextScreen hidden;
        hidden.cursor_type = pc::CURSOR_HIDDEN;
        return hidden;
    }();
    std::unique_ptr<vga::Raster> raster = std::make_unique<vga::Raster>();

    void put(int column, int row, std::uint8_t character, int fg, int bg) {
        screen.at(column, row) = {.character = character,
                                  .text_color = static_cast<std::uint8_t>(fg),
                                  .background = static_cast<std::uint8_t>(bg)};
    }
    vga::DrawResult draw(bool cursor_lit = true) { return vga::draw(*raster, screen, cursor_lit); }
};

const std::uint8_t C_CARON = "č"_k[0];  // Kamenicky 0x87

TEST(Rasteriser, ACzechLetterIsDrawnWithTheLoadedGlyphInItsColours) {
    const auto glyphs = vga_test::zodid_glyphs();
    Fixture f;
    pc::load_font(f.screen, glyphs.data());
    f.put(5, 3, C_CARON, 14, 1);
    f.draw();
    EXPECT_EQ(drawn_cell(*f.raster, 5, 3), expected_cell(&glyphs[C_CARON * 32], YELLOW, BLUE, false));
    // The glyph is no blank: the test would prove nothing with one.
    EXPECT_NE(drawn_cell(*f.raster, 5, 3), expected_cell(&glyphs[0], YELLOW, BLUE, false));
}

TEST(Rasteriser, WithoutTheLoadedFontTheSameCellShowsTheBuiltInGlyph) {
    Fixture f;
    f.put(5, 3, C_CARON, 14, 1);
    f.draw();
    EXPECT_EQ(drawn_cell(*f.raster, 5, 3), expected_cell(&pc::builtin_font_8x16[C_CARON * 16], YELLOW, BLUE, false));
    // And once the game's font is loaded, the same cell changes to its glyph.
    const auto glyphs = vga_test::zodid_glyphs();
    pc::load_font(f.screen, glyphs.data());
    EXPECT_EQ(f.draw().cells_drawn, 80 * 25);
    EXPECT_EQ(drawn_cell(*f.raster, 5, 3), expected_cell(&glyphs[C_CARON * 32], YELLOW, BLUE, false));
}

TEST(Rasteriser, InFortyColumnsALetterIsTwoCellsWideWithEveryPixelDoubled) {
    Fixture f;
    pc::set_mode(f.screen, 1);
    f.put(40, 25, 'K', 10, 0);
    f.draw();
    EXPECT_EQ(drawn_cell(*f.raster, 40, 25, 40),
              expected_cell(&pc::builtin_font_8x16['K' * 16], 0x55FF55, BLACK, false, 2));
    // The last cell ends at the picture's right edge.
    EXPECT_EQ(f.raster->pixels[(24 * 16 + 3) * 720 + 719], BLACK);
}

TEST(Rasteriser, OnlyTheLineDrawingCodesRunOnIntoTheNinthColumn) {
    // 0xC0, 0xC4 and 0xDF repeat their eighth column; '_' and 0xB2 (the
    // shade just below the line-drawing codes) are lit in their eighth column too but keep a
    // blank ninth; letters have nothing in their eighth column, so their ninth is blank.
    struct Case {
        std::uint8_t code;
        bool repeats;
    };
    constexpr Case cases[] = {{0xC4, true}, {0xDF, true}, {0xC0, true}, {'_', false}, {0xB2, false}, {'M', false}};
    Fixture f;
    for (int i = 0; i < 6; ++i) f.put(2 * i + 1, 1, cases[i].code, 2, 0);
    f.draw();
    for (int i = 0; i < 6; ++i) {
        const std::uint8_t* glyph = &pc::builtin_font_8x16[cases[i].code * 16];
        EXPECT_EQ(drawn_cell(*f.raster, 2 * i + 1, 1), expected_cell(glyph, GREEN, BLACK, cases[i].repeats))
            << "code " << int{cases[i].code};
        bool eighth_lit = false;
        for (int y = 0; y < 16; ++y) eighth_lit |= (glyph[y] & 1) != 0;
        EXPECT_EQ(eighth_lit, cases[i].code != 'M') << "the case shows nothing for code " << int{cases[i].code};
    }
}

TEST(Rasteriser, TheCursorIsTwoLinesInTheCellsColourAndNeverDrawnHidden) {
    Fixture f;
    f.put(10, 5, 'x', 9, 0);
    pc::move_cursor(f.screen, 10, 5);
    f.screen.cursor_type = pc::CURSOR_NORMAL;
    f.draw(true);
    const CellPicture plain = expected_cell(&pc::builtin_font_8x16['x' * 16], LIGHT_BLUE, BLACK, false);
    CellPicture with_cursor = plain;
    for (int y = 13; y <= 14; ++y)
        for (int x = 0; x < 9; ++x) with_cursor[y * 9 + x] = LIGHT_BLUE;
    EXPECT_EQ(drawn_cell(*f.raster, 10, 5), with_cursor);

    f.draw(false);  // the dark half of the blink
    EXPECT_EQ(drawn_cell(*f.raster, 10, 5), plain);
    f.screen.cursor_type = pc::CURSOR_HIDDEN;
    f.draw(true);
    EXPECT_EQ(drawn_cell(*f.raster, 10, 5), plain);
}

TEST(Rasteriser, OnlyWhatChangedIsRedrawnAndTheResultIsTheSameAsDrawingAfresh) {
    Fixture f;
    f.screen.cursor_type = pc::CURSOR_NORMAL;
    pc::move_cursor(f.screen, 1, 1);
    EXPECT_EQ(f.draw().cells_drawn, 80 * 25);
    EXPECT_EQ(f.draw().cells_drawn, 0);

    f.put(7, 2, 'A', 15, 4);
    vga::DrawResult result = f.draw();
    EXPECT_EQ(result.cells_drawn, 1);
    EXPECT_EQ(result.changed.x, 6 * 9);
    EXPECT_EQ(result.changed.y, 16);
    EXPECT_EQ(result.changed.width, 9);
    EXPECT_EQ(result.changed.height, 16);

    pc::move_cursor(f.screen, 80, 25);
    EXPECT_EQ(f.draw().cells_drawn, 2) << "the cell the cursor left and the one it entered";
    EXPECT_EQ(f.draw(false).cells_drawn, 1) << "the blink";

    pc::scroll_up(f.screen, 7, 0);
    f.put(3, 25, 0xC4, 12, 2);
    f.draw(false);
    // The A went up a row with the scroll: its new cell and the one it left are redrawn.
    EXPECT_EQ(drawn_cell(*f.raster, 7, 1), expected_cell(&pc::builtin_font_8x16['A' * 16], 0xFFFFFF, 0xAA0000, false));
    EXPECT_EQ(drawn_cell(*f.raster, 7, 2), expected_cell(&pc::builtin_font_8x16[' ' * 16], LIGHT_GREY, BLACK, false));
    Fixture fresh;
    fresh.screen = f.screen;
    fresh.draw(false);
    EXPECT_TRUE(f.raster->pixels == fresh.raster->pixels);

    pc::set_mode(f.screen, 1);
    EXPECT_EQ(f.draw().cells_drawn, 40 * 25);
    fresh.screen = f.screen;
    fresh.draw();
    EXPECT_TRUE(f.raster->pixels == fresh.raster->pixels);
}

TEST(Rasteriser, BackgroundsAreTheDarkColoursAndTheBlankScreenIsBlack) {
    Fixture f;
    f.put(1, 1, ' ', 7, 7);
    f.draw();
    EXPECT_EQ(f.raster->pixels[0], LIGHT_GREY);
    EXPECT_EQ(f.raster->pixels[719], BLACK);
    EXPECT_EQ(f.raster->pixels[720 * 400 - 1], BLACK);
}

// 8 frames of 70.086 Hz lit, 8 dark: 114.1 ms each.
TEST(CursorBlink, TogglesEveryEightFramesOfSeventyHertz) {
    struct Case {
        std::int64_t ms;
        bool lit;
        std::int64_t next;
    };
    for (const Case c : {Case{0, true, 115}, Case{114, true, 115}, Case{115, false, 229}, Case{228, false, 229},
                         Case{229, true, 343}, Case{1000, true, 1028}}) {
        EXPECT_EQ(vga::cursor_lit(c.ms), c.lit) << c.ms;
        EXPECT_EQ(vga::next_cursor_blink_ms(c.ms), c.next) << c.ms;
    }
    EXPECT_EQ(vga::frame_at(1000), 70);
    EXPECT_EQ(vga::frame_at(vga::frame_start_ms(71)), 71);
    EXPECT_EQ(vga::frame_at(vga::frame_start_ms(71) - 1), 70);
}

}  // namespace

// kronobal-script --picture: the final screen as the VGA shows it, read back from the PNG
// file and checked cell by cell against the fonts' own bits.
#include "hosts/script/picture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "pc/builtin_font.h"
#include "pc/kamenicky.h"
#include "tests/support/game_harness.h"
#include "tests/support/scratch_folder.h"
#include "tests/vga/font_file.h"

namespace {

struct Png {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB
};

Png read_png(const std::string& path) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    Png png;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return png;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) return png;
    png.width = static_cast<int>(image.width);
    png.height = static_cast<int>(image.height);
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        png.pixels.push_back(std::uint32_t{rgb[i]} << 16 | std::uint32_t{rgb[i + 1]} << 8 | rgb[i + 2]);
    return png;
}

// Plays `keys` with kronobal-script in `directory` and returns its picture, saved in `scratch`.
Png script_picture(const std::string& keys, const std::string& directory, const harness::ScratchFolder& scratch) {
    const std::string path = scratch.path + "/final.png";
    const std::string command = "cd '" + directory + "' && '" KRONOBAL_SCRIPT_BINARY "' --time " +
                                std::to_string(harness::FIXED_TIME) + " --picture '" + path + "' '" + keys +
                                "' >/dev/null";
    std::system(command.c_str());
    return read_png(path);
}

// The 9x16 pixels of cell (column, row) of an 80-column picture.
std::vector<std::uint32_t> cell_of(const Png& png, int column, int row) {
    std::vector<std::uint32_t> cell;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 9; ++x) cell.push_back(png.pixels[((row - 1) * 16 + y) * 720 + (column - 1) * 9 + x]);
    return cell;
}

// What a glyph's rows make of a cell in two colours, the ninth column blank.
std::vector<std::uint32_t> glyph_cell(const std::uint8_t* rows, std::uint32_t fg, std::uint32_t bg) {
    std::vector<std::uint32_t> cell;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 9; ++x) cell.push_back(x < 8 && (rows[y] >> (7 - x)) & 1 ? fg : bg);
    return cell;
}

constexpr std::uint32_t GREEN = 0x00AA00;
constexpr std::uint32_t BLACK = 0x000000;
const std::uint8_t E_CARON = "ě"_k[0];

// The first cell holding `character` on a screen, as (column, row).
std::pair<int, int> find_cell(const pc::TextScreen& screen, std::uint8_t character) {
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row)
        for (int column = 1; column <= screen.columns; ++column)
            if (screen.at(column, row).character == character) return {column, row};
    return {0, 0};
}

// The first turn: the title's key, then the key that ends the intro.
constexpr const char* FIRST_TURN = "<Space> <Enter>";

// Where the first turn's "Věci, které vidíš:" has its ě, and that it is green on black.
std::pair<int, int> first_turn_e_caron() {
    const harness::Played played = harness::play_game("<Enter>");
    const pc::TextScreen& screen = played.final_screen.screen;
    const auto cell = find_cell(screen, E_CARON);
    EXPECT_GT(cell.first, 0);
    if (cell.first > 0) {
        EXPECT_EQ(screen.at(cell.first, cell.second).text_color, 2) << "narrative text is green";
        EXPECT_EQ(screen.at(cell.first, cell.second).background, 0);
    }
    return cell;
}

TEST(Picture, WithTheFontFileACzechLetterOfATurnScreenIsItsGlyphInItsColour) {
    const auto [column, row] = first_turn_e_caron();
    harness::ScratchFolder scratch;
    const Png png = script_picture(FIRST_TURN, KRONOBAL_SOURCE_DIR, scratch);  // where zodid.fnt is
    ASSERT_EQ(png.width, 720);
    ASSERT_EQ(png.height, 400);
    const auto glyphs = vga_test::zodid_glyphs();
    EXPECT_EQ(cell_of(png, column, row), glyph_cell(&glyphs[E_CARON * 32], GREEN, BLACK));
    EXPECT_NE(cell_of(png, column, row), glyph_cell(&pc::builtin_font_8x16[E_CARON * 16], GREEN, BLACK));
}

TEST(Picture, WithoutTheFontFileTheSameCellIsTheBuiltInGlyph) {
    const auto [column, row] = first_turn_e_caron();
    harness::ScratchFolder scratch;  // no zodid.fnt in it
    const Png png = script_picture(FIRST_TURN, scratch.path, scratch);
    ASSERT_EQ(png.pixels.size(), 720u * 400u);
    EXPECT_EQ(cell_of(png, column, row), glyph_cell(&pc::builtin_font_8x16[E_CARON * 16], GREEN, BLACK));
}

TEST(Picture, TheCursorIsDrawnLitWhenShownAndNotWhenHidden) {
    pc::TextScreen screen;
    pc::move_cursor(screen, 13, 7);
    screen.at(13, 7) = {.character = ' ', .text_color = 14, .background = 0};
    harness::ScratchFolder scratch;
    ASSERT_EQ(script::write_picture(scratch.path + "/shown.png", screen), "");
    std::uint8_t underline[16] = {};
    underline[13] = underline[14] = 0xFF;
    std::vector<std::uint32_t> cursor = glyph_cell(underline, 0xFFFF55, BLACK);
    for (int y = 13; y <= 14; ++y) cursor[y * 9 + 8] = 0xFFFF55;  // the cursor spans all nine columns
    EXPECT_EQ(cell_of(read_png(scratch.path + "/shown.png"), 13, 7), cursor);

    screen.cursor_type = pc::CURSOR_HIDDEN;
    ASSERT_EQ(script::write_picture(scratch.path + "/hidden.png", screen), "");
    const std::uint8_t blank[16] = {};
    EXPECT_EQ(cell_of(read_png(scratch.path + "/hidden.png"), 13, 7), glyph_cell(blank, 0xFFFF55, BLACK));
}

TEST(Picture, AFileThatCannotBeWrittenIsReported) {
    EXPECT_NE(script::write_picture("/nonexistent-folder/x.png", pc::TextScreen{}), "");
}

}  // namespace

// The window host on SDL's offscreen driver: SDL events pushed as the desktop would send
// them, the picture read back from the renderer.
#include "hosts/window/window_host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "hosts/vga/rasteriser.h"
#include "hosts/window/geometry.h"
#include "hosts/window/session.h"
#include "pc/kamenicky.h"
#include "pc/key_codes.h"
#include "pc/machine.h"

namespace {

// Runs `game` in a window of the offscreen driver; `parts` are there for the game to look at.
int play_offscreen(const std::function<int(const window::WindowParts&)>& game) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto parts = window::open_window();
    if (!parts) {
        ADD_FAILURE() << "no offscreen window";
        return -1;
    }
    int status = 0;
    {
        window::WindowHost host(parts->window, parts->renderer, parts->picture);
        status = pc::run_machine(host, [&] { return game(*parts); });
    }
    window::close_window(*parts);
    return status;
}

void push_key(SDL_Keycode key, Uint16 modifiers = 0, Uint8 repeat = 0) {
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

void push_text(const char* text) {
    SDL_Event event = {};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
}

TEST(WindowHost, EveryKeyArrivesOnceWhetherItCameAsAKeyEventTextOrBoth) {
    std::vector<pc::KeyCode> keys;
    const int status = play_offscreen([&](const window::WindowParts&) {
        push_key(SDLK_a, KMOD_LALT);  // X sends the letter as text too
        push_text("a");
        push_key(SDLK_SPACE);  // a key that types: only its text counts
        push_text(" ");
        push_key(SDLK_UNKNOWN);  // the Czech key of a layout types č
        push_text("č");
        push_key(SDLK_F11);                // the full screen, not the game's
        push_key(SDLK_RETURN, KMOD_LALT);  // and back
        push_key(SDLK_UP);
        push_key(SDLK_UP, 0, 1);  // held down: the PC's typematic repeats it
        push_key(SDLK_ESCAPE);
        while (keys.size() < 6) keys.push_back(pc::read_key_blocking());
        pc::pause_ms(20);
        if (pc::key_waiting()) keys.push_back(pc::read_key_blocking());
        return 0;
    });
    EXPECT_EQ(status, 0);
    const std::vector<pc::KeyCode> expected = {pc::alt_letter_key('a'), pc::ascii_key(' '), pc::character_key("č"_k[0]),
                                               pc::KEYCODE_UP,          pc::KEYCODE_UP,     pc::KEYCODE_ESC};
    EXPECT_EQ(keys, expected);
}

TEST(WindowHost, ClosingTheWindowOrAQuitEndsTheGameWithStatusZero) {
    for (const Uint32 how : {Uint32{SDL_QUIT}, Uint32{SDL_WINDOWEVENT}}) {
        bool returned = false;
        const int status = play_offscreen([&](const window::WindowParts& parts) {
            SDL_Event event = {};
            event.type = how;
            event.window.event = SDL_WINDOWEVENT_CLOSE;
            event.window.windowID = SDL_GetWindowID(parts.window);
            SDL_PushEvent(&event);
            pc::read_key_blocking();
            returned = true;
            return 5;
        });
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(returned) << "the wait for a key never ends with no key";
    }
}

// The window's pixels as 0xRRGGBB.
std::vector<vga::Pixel> read_window(const window::WindowParts& parts, int& width, int& height) {
    SDL_GetRendererOutputSize(parts.renderer, &width, &height);
    std::vector<vga::Pixel> pixels(static_cast<std::size_t>(width) * height);
    SDL_RenderReadPixels(parts.renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), width * 4);
    for (vga::Pixel& p : pixels) p &= 0xFFFFFF;
    return pixels;
}

TEST(WindowHost, TheWindowShowsTheRasterisersPictureAtFourToThreeWithSharpPixels) {
    pc::TextScreen shown;
    std::vector<vga::Pixel> window_pixels;
    int width = 0;
    int height = 0;
    play_offscreen([&](const window::WindowParts& parts) {
        pc::set_cursor_type(pc::CURSOR_HIDDEN);
        pc::set_text_color(14);
        pc::set_background_color(1);
        for (const char* text = "Kronobal \304\304\304 \x87\x88"; *text != 0; ++text)
            pc::write_char(static_cast<std::uint8_t>(*text));
        pc::move_cursor(80, 25);
        pc::write_char('#');
        pc::pause_ms(40);  // two VGA frames: the last change is shown
        shown = pc::machine().screen;
        window_pixels = read_window(parts, width, height);
        return 0;
    });
    const auto raster = std::make_unique<vga::Raster>();
    vga::draw(*raster, shown, true);
    const window::Rect place = window::picture_rect(width, height);
    ASSERT_EQ(width, 720) << "the offscreen display opens the window at 1x";
    ASSERT_EQ(place.height, 540);
    // Every column exactly once; every window row is the source row at its centre, give or
    // take one for where a renderer rounds: 400 rows drawn on 540.
    for (int y = 0; y < place.height; ++y) {
        const vga::Pixel* row = &window_pixels[(place.y + y) * width + place.x];
        const auto same = [&](int r) {
            return r >= 0 && r < 400 && std::equal(row, row + 720, &raster->pixels[r * 720]);
        };
        const int centre = (2 * y + 1) * 400 / (2 * place.height);
        ASSERT_TRUE(same(centre) || same(centre - 1) || same(centre + 1)) << "window row " << y;
    }
}

}  // namespace

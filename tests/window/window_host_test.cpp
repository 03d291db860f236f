// The window host on SDL's offscreen driver: SDL events pushed as the desktop would send
// them, the picture read back from the renderer.
#include "hosts/window/window_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "hosts/vga/rasteriser.h"
#include "hosts/window/geometry.h"
#include "hosts/window/session.h"
#include "hosts/window/sharp_picture.h"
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

// The picture as the window should show it in `place`, computed here: nearest-neighbour to
// the whole scale, then bilinear between pixel centres the rest of the way.
std::vector<vga::Pixel> two_step(const vga::Raster& raster, const window::Rect& place) {
    const window::WholeScale scale = window::whole_scale_within(place.width, place.height);
    const int whole_width = vga::PICTURE_WIDTH * scale.across;
    const int whole_height = vga::PICTURE_HEIGHT * scale.down;
    const auto whole = [&](int x, int y, int shift) {
        return static_cast<double>(raster.pixels[(y / scale.down) * vga::PICTURE_WIDTH + x / scale.across] >> shift &
                                   0xFF);
    };
    const auto along = [](int d, int size, int whole_size, int& first, int& second, double& part) {
        const double s = std::clamp((d + 0.5) * whole_size / size - 0.5, 0.0, whole_size - 1.0);
        first = static_cast<int>(s);
        second = std::min(first + 1, whole_size - 1);
        part = s - first;
    };
    std::vector<vga::Pixel> pixels;
    for (int y = 0; y < place.height; ++y) {
        int y0 = 0, y1 = 0;
        double fy = 0;
        along(y, place.height, whole_height, y0, y1, fy);
        for (int x = 0; x < place.width; ++x) {
            int x0 = 0, x1 = 0;
            double fx = 0;
            along(x, place.width, whole_width, x0, x1, fx);
            vga::Pixel pixel = 0;
            for (const int shift : {16, 8, 0}) {
                const double top = whole(x0, y0, shift) * (1 - fx) + whole(x1, y0, shift) * fx;
                const double bottom = whole(x0, y1, shift) * (1 - fx) + whole(x1, y1, shift) * fx;
                pixel |= static_cast<vga::Pixel>(std::lround(top * (1 - fy) + bottom * fy)) << shift;
            }
            pixels.push_back(pixel);
        }
    }
    return pixels;
}

struct Shown {
    pc::TextScreen screen;
    std::vector<vga::Pixel> pixels;
    int width = 0;
    int height = 0;
};

struct Mismatch {
    double mean = 0;  // the average difference of a colour channel, 0 to 255
    double off = 0;   // the share of the picture's pixels that differ by more than 32 in a channel
    bool black_beside = true;
};

// How far what the window showed is from the two-step scaling of its screen.
Mismatch mismatch(const Shown& s) {
    const auto raster = std::make_unique<vga::Raster>();
    vga::draw(*raster, s.screen, true);
    const window::Rect place = window::picture_rect(s.width, s.height);
    const std::vector<vga::Pixel> expected = two_step(*raster, place);
    double total = 0;
    int off = 0;
    for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
            const vga::Pixel want = expected[y * place.width + x];
            const vga::Pixel got = s.pixels[(place.y + y) * s.width + place.x + x];
            int worst = 0;
            for (const int shift : {16, 8, 0}) {
                const int difference =
                    std::abs(static_cast<int>(want >> shift & 0xFF) - static_cast<int>(got >> shift & 0xFF));
                total += difference;
                worst = std::max(worst, difference);
            }
            if (worst > 32) ++off;
        }
    }
    const double pixels = static_cast<double>(place.width) * place.height;
    return {.mean = total / (pixels * 3),
            .off = off / pixels,
            .black_beside = place.x == 0 || s.pixels[(s.height / 2) * s.width] == 0u};
}

// A renderer's filter rounds its own way: a small difference on average, and a large one
// only at a few edges.
bool close_enough(const Mismatch& m) { return m.mean < 1.0 && m.off < 0.002 && m.black_beside; }

TEST(WindowHost, ThePictureIsSharpAtTheWholeScaleAndSmoothTheRestOfTheWayToFourToThree) {
    std::vector<Shown> shown;
    // The offscreen driver's OpenGL surface keeps the size it opened at; the software
    // renderer follows a resized window. (The real window's OpenGL is played on a virtual
    // display by xvfb_test.py.)
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    play_offscreen([&](const window::WindowParts& parts) {
        // A screen full of glyphs in every colour: edges everywhere.
        pc::set_cursor_type(pc::CURSOR_HIDDEN);
        for (int cell = 0; cell < 80 * 24; ++cell) {
            pc::set_text_color(static_cast<std::uint8_t>(9 + cell % 7));
            pc::set_background_color(static_cast<std::uint8_t>(cell / 80 % 2));
            pc::write_char(static_cast<std::uint8_t>(0x21 + cell % 94));
        }
        // The opening size, a laptop's and a full HD screen's.
        for (const auto& [width, height] : {std::pair{720, 540}, std::pair{1280, 800}, std::pair{1920, 1080}}) {
            SDL_SetWindowSize(parts.window, width, height);
            // A few VGA frames show the new size; a machine under load (the sanitizers
            // and the whole suite beside) is given up to 2 s more.
            Shown now;
            for (int tries = 0; tries < 20; ++tries) {
                pc::pause_ms(100);
                now.screen = pc::machine().screen;
                now.pixels = read_window(parts, now.width, now.height);
                if (now.width == width && now.height == height && close_enough(mismatch(now))) break;
            }
            EXPECT_EQ(now.width, width);
            EXPECT_EQ(now.height, height);
            shown.push_back(std::move(now));
        }
        return 0;
    });
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    for (const Shown& s : shown) {
        const Mismatch m = mismatch(s);
        EXPECT_LT(m.mean, 1.0) << s.width << "x" << s.height;
        EXPECT_LT(m.off, 0.002) << s.width << "x" << s.height;
        EXPECT_TRUE(m.black_beside) << s.width << "x" << s.height << ": black beside the picture";
    }
}

}  // namespace

// The two editions are one game told twice: the same places, objects, exits and puzzles,
// played by the same commands, each with the keys its own labels show.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/command_keys.h"
#include "game/turn_loop.h"
#include "hosts/record/key_script.h"
#include "hosts/script/script_host.h"
#include "model/world_model.h"
#include "pc/edition.h"
#include "pc/key_codes.h"
#include "screen/marked_text.h"
#include "tests/support/game_harness.h"
#include "world/objects.h"
#include "world/rooms.h"

namespace {

using namespace kronobal;
using pc::Edition;

// Plays in `edition` for the scope, and in Czech again after it, as every other test does.
struct PlayedIn {
    explicit PlayedIn(Edition edition) { pc::edition = edition; }
    ~PlayedIn() { pc::edition = Edition::czech; }
    PlayedIn(const PlayedIn&) = delete;
    PlayedIn& operator=(const PlayedIn&) = delete;
};

record::KeyScript script(const std::string& name) {
    std::ifstream file(std::string(KRONOBAL_SOURCE_DIR) + "/scripts/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    record::KeyScript parsed = record::parse_key_script(text.str());
    EXPECT_TRUE(file) << name;
    EXPECT_EQ(parsed.error, "") << name;
    return parsed;
}

// The world as a line of numbers: every location's state, exits and objects, what is
// carried, where the player stands and whether the game is won. Texts left out.
std::string world() {
    std::ostringstream out;
    for (int room = 0; room < LOCATION_COUNT; ++room) {
        const Room& here = room_table[room];
        out << room << ":" << here.state << "/" << here.exit_mask;
        for (RoomId target : here.exit_targets) out << "," << target;
        out << "/";
        for (ObjectId object : here.items.slots) out << object << ",";
        out << " ";
    }
    out << "carried ";
    for (ObjectId object : inventory.slots) out << object << ",";
    out << " at " << current_room << " won " << game_won;
    return out.str();
}

struct Playthrough {
    int status = 0;
    int keys_pressed = 0;
    std::vector<std::string> worlds;  // at each wait for a key
    std::vector<std::string> screens;
    std::vector<int> turn_keys;    // the keys read at a turn screen, by their index
    std::vector<int> answer_keys;  // the keys that answered the quit question
};

Playthrough play(Edition edition, const std::vector<pc::KeyCode>& keys, int patience_ms = 0) {
    const PlayedIn in(edition);
    harness::new_game();
    Playthrough out;
    script::ScriptHost host({keys, harness::FIXED_TIME, patience_ms, true}, [&](const script::Snapshot& shot) {
        out.worlds.push_back(world());
        out.screens.push_back(harness::text(shot.screen));
        if (!shows_turn_screen(shot.screen) || shot.keys_pressed >= static_cast<int>(keys.size())) return;
        out.turn_keys.push_back(shot.keys_pressed);
        const pc::KeyCode key = keys[shot.keys_pressed];
        const bool quit = key == pc::KEYCODE_ESC || key_letter(key) == label_key(keys_in_edition().commands[QUIT]);
        if (quit) out.answer_keys.push_back(shot.keys_pressed + 1);
    });
    out.status = script::run_scripted(host, [] { return run_game(); });
    out.keys_pressed = host.keys_pressed();
    return out;
}

// The letter of the same command, direction or answer in the other edition.
unsigned char same_key_in(Edition to, Edition from, unsigned char letter, bool answer) {
    const EditionKeys& was = edition_keys[static_cast<int>(from)];
    const EditionKeys& is = edition_keys[static_cast<int>(to)];
    if (answer) {
        if (letter == label_key(was.yes)) return label_key(is.yes);
        if (letter == label_key(was.no)) return label_key(is.no);
        return letter;
    }
    for (int command = 0; command < MENU_COMMAND_COUNT; ++command)
        if (letter == label_key(was.commands[command])) return label_key(is.commands[command]);
    for (int direction = DIR_NORTH; direction <= DIR_DOWN; ++direction)
        if (letter == label_key(was.directions[direction])) return label_key(is.directions[direction]);
    return letter;
}

// The keys of a game played in Czech as the same game is played in English: each key read
// at a turn screen and each answer to the quit question by its English letter, every other
// key (an item's letter, Enter, the arrows, Esc) as it was.
std::vector<pc::KeyCode> in_english(const std::vector<pc::KeyCode>& keys) {
    const Playthrough czech = play(Edition::czech, keys);
    std::vector<pc::KeyCode> out = keys;
    auto translate = [&](int index, bool answer) {
        if (index >= static_cast<int>(keys.size())) return;
        const unsigned char letter = key_letter(keys[index]);
        if (letter < 'A' || letter > 'Z') return;
        out[index] = pc::ascii_key(static_cast<char>(same_key_in(Edition::english, Edition::czech, letter, answer)));
    };
    for (int index : czech.turn_keys) translate(index, false);
    for (int index : czech.answer_keys) translate(index, true);
    return out;
}

TEST(Editions, TheEnglishWalkthroughIsTheCzechOneWithTheEnglishKeys) {
    const record::KeyScript english = script("walkthrough-en.keys");
    EXPECT_EQ(english.edition, Edition::english) << "it says its edition";
    EXPECT_EQ(script("walkthrough.keys").edition, std::nullopt);
    const std::vector<pc::KeyCode> translated = in_english(script("walkthrough.keys").keys);
    ASSERT_EQ(translated.size(), english.keys.size());
    for (std::size_t i = 0; i < translated.size(); ++i) EXPECT_EQ(translated[i], english.keys[i]) << "key " << i;
}

TEST(Editions, PlayTheSameWorldAfterEveryKey) {
    // The walkthrough wins; the traps script falls into every trap, gets out and quits.
    for (const char* name : {"walkthrough.keys", "traps.keys"}) {
        SCOPED_TRACE(name);
        const std::vector<pc::KeyCode> keys = script(name).keys;
        const Playthrough czech = play(Edition::czech, keys);
        const Playthrough english = play(Edition::english, in_english(keys));
        EXPECT_EQ(english.status, czech.status);
        EXPECT_EQ(english.keys_pressed, czech.keys_pressed);
        EXPECT_EQ(english.keys_pressed, static_cast<int>(keys.size())) << "the game ended before the keys did";
        EXPECT_EQ(english.turn_keys, czech.turn_keys) << "the turn screens came at other keys";
        ASSERT_EQ(english.worlds.size(), czech.worlds.size());
        for (std::size_t wait = 0; wait < czech.worlds.size(); ++wait)
            ASSERT_EQ(english.worlds[wait], czech.worlds[wait]) << "at wait " << wait << ", English:\n"
                                                                << english.screens[wait];
    }
}

TEST(Editions, TheEnglishWalkthroughWinsWithNoCzechLetterOnAnyScreen) {
    const record::KeyScript english = script("walkthrough-en.keys");
    // A whole round of the credits after the win, and a few of the title before.
    const Playthrough game = play(Edition::english, english.keys, 120000);
    EXPECT_EQ(game.status, 0);
    EXPECT_EQ(game.keys_pressed, static_cast<int>(english.keys.size()));
    EXPECT_EQ(game_won, 1);
    const std::string czech_letters = "áäčďéěíĺľňóôöŕřšťúůüýžÁÄČĎÉĚÍĹĽŇÓÔÖŔŘŠŤÚŮÜÝŽ";
    std::size_t turns = 0;
    for (std::size_t wait = 0; wait < game.screens.size(); ++wait) {
        const std::string& screen = game.screens[wait];
        for (std::size_t at = 0; at + 1 < czech_letters.size(); at += 2)
            ASSERT_EQ(screen.find(czech_letters.substr(at, 2)), std::string::npos)
                << "a Czech letter at wait " << wait << ":\n"
                << screen;
        turns += screen.find("Take   EXamine   Use") != std::string::npos;
    }
    EXPECT_GT(turns, 40u) << "the turn screens show the English menu line";
}

TEST(Editions, EveryTableHoldsEveryTextInBoth) {
    for (int room = 0; room < ROOM_TABLE_SIZE; ++room) {
        for (int state = 0; state < 3; ++state) {
            SCOPED_TRACE("room " + std::to_string(room) + " state " + std::to_string(state));
            const pc::Text& description = initial_room_table[room].descriptions[state];
            const char* czech = description[Edition::czech];
            const char* english = description[Edition::english];
            ASSERT_EQ(czech == nullptr, english == nullptr);
            if (czech == nullptr) continue;
            // A first state opens with the location's number on a line of its own, a later one
            // with its text.
            const std::string cs = czech, en = english;
            const std::string number = cs.substr(0, cs.find('\n'));
            if (number.find_first_not_of("0123456789/") == std::string::npos) {
                EXPECT_EQ(en.substr(0, en.find('\n')), number);
            } else {
                EXPECT_NE(en.substr(0, en.find('\n')).find_first_not_of("0123456789/"), std::string::npos) << en;
            }
        }
    }
    for (int object = 0; object < OBJECT_COUNT; ++object) {
        for (const Edition e : pc::editions) {
            EXPECT_NE(object_names[object][e], nullptr) << object;
            EXPECT_NE(object_descriptions[object][e], nullptr) << object;
        }
    }
    for (const Edition e : pc::editions) {
        const EditionKeys& keys = edition_keys[static_cast<int>(e)];
        for (const char* label : keys.commands) EXPECT_NE(label_key(label), 0) << pc::edition_code(e);
        for (int direction = DIR_NORTH; direction <= DIR_DOWN; ++direction)
            EXPECT_NE(label_key(keys.directions[direction]), 0) << pc::edition_code(e);
    }
}

TEST(Editions, TheArrowsEscAndTheItemLettersAreTheSameInBoth) {
    // Esc at the first turn asks to quit in either edition, and the arrows walk.
    for (const Edition e : pc::editions) {
        SCOPED_TRACE(pc::edition_code(e));
        const unsigned char no = label_key(edition_keys[static_cast<int>(e)].no);
        const std::string keys = std::string(harness::TITLE_KEY) + "<Enter> <Left> <Right> <Up> <Down> <Esc> " +
                                 static_cast<char>(no) + " <Down>";
        const PlayedIn in(e);
        harness::new_game();
        const harness::Played played = harness::play_game(keys);
        EXPECT_EQ(played.status, 2) << "the game waits on";
        EXPECT_EQ(current_room, ROCK_FOOT) << "west, back east, north to the fork, back south, then south";
    }
}

}  // namespace

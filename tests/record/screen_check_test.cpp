// A recording names its version and checks every turn screen; a replay whose game differs
// says once where the two part, and a recording from before the checks replays as it did.
#include "hosts/record/screen_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/turn_loop.h"
#include "hosts/record/continuation.h"
#include "hosts/record/key_names.h"
#include "hosts/record/key_script.h"
#include "hosts/record/recording_host.h"
#include "hosts/record/replaying_host.h"
#include "hosts/script/script_host.h"
#include "hosts/script/snapshot.h"
#include "pc/machine.h"
#include "tests/support/game_harness.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/timed_keys_host.h"

namespace {

using harness::read_file;

// Keys a player presses one after another, 4 s apart, from `at_ms` on: each once the screen
// before it is drawn.
std::vector<harness::TimedKey> keys_from(std::int64_t at_ms, const std::string& text) {
    // The step is added before a key is stored, so the first key comes 4 s after `at_ms` and not
    // at it: keys_from(1000, "z v") puts z at 5000 ms and v at 9000 ms.
    std::vector<harness::TimedKey> keys;
    for (const pc::KeyCode key : record::parse_key_script(text).keys) keys.push_back({at_ms += 4000, key});
    return keys;
}

// The title (a key while it flies), the intro, two things taken, a walk west and back, a
// look at what is carried, a look at the cigarettes.
const std::string played_keys = "<Space> <Enter> e a <Enter> e a <Enter> z v c <Enter> p a";

// The game as kronobal --record writes it.
std::string record_game(const std::string& keys) {
    harness::ScratchFolder dir;
    const std::string path = dir.path + "/game.keys";
    std::string error;
    const int fd = record::create_record_file(path, error);
    EXPECT_GE(fd, 0) << error;
    harness::new_game();
    std::vector<harness::TimedKey> timed = keys_from(16000, keys);
    // keys_from puts the first key at 20000 ms; it is pulled forward to 300 so that it falls while
    // the title still flies. The second keeps its 24000.
    timed.front().at_ms = 300;
    harness::TimedKeysHost player(timed);
    {
        record::RecordingHost recording(player, fd, kronobal::shows_turn_screen);
        EXPECT_EQ(pc::run_machine(recording, kronobal::run_game), 2);
        EXPECT_EQ(recording.error(), "");
    }
    return read_file(path);
}

struct Replayed {
    std::string final_screen;
    std::string parting;
    int turn_screens = 0;  // seen by the replay: the menu line's text under the cursor
};

// kronobal-script -f FILE.
Replayed replay(const std::string& text) {
    record::KeyScript parsed = record::parse_key_script(text);
    EXPECT_EQ(parsed.error, "");
    harness::new_game();
    Replayed out;
    // The version must be passed along with the screens, because checks without a version are not
    // compared. The name given here is the one that opens the parting sentence.
    script::ScriptHost host(
        {.keys = parsed.keys,
         .start_time = parsed.start_time.value_or(0),
         .every_key = true,
         .delays = parsed.delays,
         .shells = parsed.shells,
         .screens = parsed.screens,
         .version = parsed.version,
         .turn_screen = kronobal::shows_turn_screen,
         .name = "game.keys"},
        [&](const script::Snapshot& shot) {
            out.final_screen = script::text_snapshot(shot);
            // Turn screens are recognised here by the menu row and the cursor column, without
            // shows_turn_screen, so the count can confirm what that function decides for the host.
            const std::string row = harness::row(shot.screen, shot.screen.cursor_row);
            if (row.starts_with("VEzmi   Prozkoumej") && row.ends_with("Konec!") && shot.screen.cursor_column == 67)
                ++out.turn_screens;
        });
    EXPECT_EQ(script::run_scripted(host, kronobal::run_game), 2);
    out.parting = host.parting();
    return out;
}

std::vector<std::string> lines_of(const std::string& text) {
    // The line breaks are dropped, and a break at the very end starts no further line: "a\n\nb\n"
    // gives "a", "" and "b". Index i here is therefore line i + 1 in a message.
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

std::size_t keys_before(const std::vector<std::string>& lines, std::size_t line) {
    std::size_t keys = 0;
    for (std::size_t i = 0; i < line; ++i) keys += record::parse_key_script(lines[i]).keys.size();
    return keys;
}

// The lines of a recording that check a screen, by index.
std::vector<std::size_t> screen_lines(const std::vector<std::string>& lines) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with("<screen=")) out.push_back(i);
    return out;
}

// FNV-1a takes in one byte after another, so the order of the fields is part of the file format: a
// change to it gives screens other hashes, and recordings that already exist would part at their
// first check.
TEST(ScreenCheck, TheHashIsFnv1aOfTheWidthThenEachCellsCharacterAndColours) {
    // Worked out by hand with the FNV-1a rule, not by the code under test.
    pc::TextScreen screen;
    EXPECT_EQ(record::screen_check_line(screen), "<screen=d4c464cf>\n") << "a blank screen, grey on black";
    screen.at(1, 1) = {.character = 'A', .text_color = 14, .background = 1};
    EXPECT_EQ(record::screen_check_line(screen), "<screen=ed6baea1>\n");
    screen.at(1, 1).background = 2;
    EXPECT_NE(record::screen_check_line(screen), "<screen=ed6baea1>\n") << "a colour alone changes it";
}

TEST(ScreenCheck, ARecordingNamesItsVersionAndChecksEveryTurnScreenAndItsReplaySaysNothing) {
    const std::string recorded = record_game(played_keys);
    const std::vector<std::string> lines = lines_of(recorded);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_TRUE(lines[0].starts_with("# "));
    EXPECT_EQ(lines[1], std::string("<version=") + record::program_version() + ">");
    EXPECT_EQ(lines[2], "<language=cs>");
    EXPECT_TRUE(lines[3].starts_with("<time="));
    const Replayed replayed = replay(recorded);
    EXPECT_EQ(replayed.parting, "");
    // Turns after the intro, the take, the take, west, east, and the inventory's key.
    EXPECT_EQ(replayed.turn_screens, 6);
    // The recorder's checks and the replay's turn screens are counted separately and must agree:
    // six each, one check for each turn.
    EXPECT_EQ(screen_lines(lines).size(), 6u) << recorded;
}

TEST(ScreenCheck, ARecordingFromBeforeTheChecksReplaysAsItDidAndSaysNothing) {
    const std::string recorded = record_game(played_keys);
    std::vector<std::string> old_lines;
    for (const std::string& line : lines_of(recorded))
        if (!line.starts_with("<version=") && !line.starts_with("<screen=")) old_lines.push_back(line);
    // Without the two directives the replay must end on the same screen as the full recording
    // does: checks are compared and do not steer the game.
    const Replayed before = replay(joined(old_lines));
    EXPECT_EQ(before.parting, "");
    EXPECT_EQ(before.final_screen, replay(recorded).final_screen);
    // Checks without a version are not compared: they are no recording's.
    std::vector<std::string> unversioned = lines_of(recorded);
    unversioned.erase(unversioned.begin() + 1);
    // The version stood in front of the checks, so its removal moved each of them up by one and
    // the indexes must be worked out anew. With a version the false hash would be reported.
    unversioned[screen_lines(unversioned)[2]] = "<screen=00000000>";
    EXPECT_EQ(replay(joined(unversioned)).parting, "");
}

TEST(ScreenCheck, AReplayWhoseGameDiffersNamesBothVersionsAndTheKeyWhereTheyPartOnce) {
    const std::vector<std::string> recorded = lines_of(record_game(played_keys));
    const std::vector<std::size_t> checks = screen_lines(recorded);
    ASSERT_EQ(checks.size(), 6u);
    const std::string versions =
        "game.keys, recorded by version 0.9, and this build, version " + std::string(record::program_version());
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::size_t keys;  // the key after which they part
        std::string how;
    };
    std::vector<Case> cases;
    {
        // The key count comes from the untouched lines, as editing a check moves no key. `how`
        // names the line counted from 1, so index checks[3] becomes checks[3] + 1.
        Case c{"a check edited", recorded, keys_before(recorded, checks[3]), ""};
        c.lines[checks[3]] = "<screen=0123abcd>";
        c.lines[checks[4]] = "<screen=0123abcd>";  // said once, at the first
        c.how = "the turn screen there is not the one checked on line " + std::to_string(checks[3] + 1);
        cases.push_back(c);
    }
    {
        Case c{"a check left out", recorded, keys_before(recorded, checks[2]), ""};
        // The erased line holds no key, so all keys stay and only the check is missing: the game
        // reaches its third turn screen after the same key and finds nothing to compare it with.
        c.lines.erase(c.lines.begin() + static_cast<long>(checks[2]));
        c.how = "this build shows a turn screen there that the recording does not";
        cases.push_back(c);
    }
    {
        // A check after the first Enter of the take menu: no turn screen there.
        Case c{"a check where there is no turn screen", recorded, 0, ""};
        const std::size_t at = checks[1] + 1;
        // The copy stands right behind the original, with no key between them. Its hash is a valid
        // one, so what gives it away is its place: the first check has used up the turn screen,
        // and the second gets none.
        c.lines.insert(c.lines.begin() + static_cast<long>(at), recorded[checks[1]]);
        c.keys = keys_before(c.lines, at);
        c.how = "the turn screen checked on line " + std::to_string(at + 1) + " is not shown here";
        cases.push_back(c);
    }
    for (Case& c : cases) {
        // The foreign version goes in last. It replaces a line and adds none, so the line numbers
        // already written into `how` still hold.
        c.lines[1] = "<version=0.9>";
        const std::string key = record::key_text(record::parse_key_script(played_keys).keys.at(c.keys - 1));
        const Replayed replayed = replay(joined(c.lines));
        EXPECT_EQ(replayed.parting, versions + ", part after key " + std::to_string(c.keys) + " (" + key +
                                        "): " + c.how + "; the replay goes on")
            << c.what;
        EXPECT_EQ(replayed.final_screen, replay(joined(recorded)).final_screen) << c.what << ": the replay goes on";
    }
}

TEST(ScreenCheck, AContinuedGameSaysWhereItPartsBeforeItGoesOnAndKeepsCheckingItsTurns) {
    harness::ScratchFolder dir;
    std::vector<std::string> lines = lines_of(record_game(played_keys));
    const std::vector<std::size_t> checks = screen_lines(lines);
    lines[checks[1]] = "<screen=0123abcd>";
    const std::string path = dir.write("game.keys", joined(lines));
    const record::Game game{kronobal::run_game, harness::new_game, [] { return kronobal::game_won != 0; },
                            kronobal::shows_turn_screen};
    // The parting is known here, before the ReplayingHost below has run, so it can be told before
    // the player goes on. A false check is no refusal: `refusal` stays 0.
    record::Continuation continuation = record::prepare_continuation(path, game);
    ASSERT_EQ(continuation.refusal, 0) << continuation.message;
    EXPECT_NE(continuation.parting.find("part after key " + std::to_string(keys_before(lines, checks[1])) + " ("),
              std::string::npos)
        << continuation.parting;
    EXPECT_NE(continuation.parting.find(path.substr(path.rfind('/'))), std::string::npos) << continuation.parting;
    // The game keeps state in globals, so it is put back to the start before the recording is
    // played again.
    harness::new_game();
    harness::TimedKeysHost player(keys_from(1000, "z"));
    {
        record::ReplayingHost host(continuation.recording, &player, continuation.fd, kronobal::shows_turn_screen);
        EXPECT_EQ(pc::run_machine(host, kronobal::run_game), 2);
    }
    const std::vector<std::string> after = lines_of(read_file(path));
    // Two new lines for one new key: the false check earlier in the file does not stop the host
    // from checking later turns. The ASSERT also guards the two indexes that follow.
    ASSERT_EQ(after.size(), lines.size() + 2) << "the key and the check of the turn it leads to";
    EXPECT_TRUE(after[lines.size()].ends_with("ms> z")) << after[lines.size()];
    EXPECT_TRUE(after[lines.size() + 1].starts_with("<screen=")) << after[lines.size() + 1];
}

TEST(ScreenCheck, ARecordingFromBeforeTheChecksGoesOnWithoutThem) {
    harness::ScratchFolder dir;
    std::vector<std::string> lines;
    for (const std::string& line : lines_of(record_game(played_keys)))
        if (!line.starts_with("<version=") && !line.starts_with("<screen=")) lines.push_back(line);
    const std::string path = dir.write("game.keys", joined(lines));
    const record::Game game{kronobal::run_game, harness::new_game, [] { return kronobal::game_won != 0; },
                            kronobal::shows_turn_screen};
    record::Continuation continuation = record::prepare_continuation(path, game);
    ASSERT_EQ(continuation.refusal, 0) << continuation.message;
    EXPECT_EQ(continuation.parting, "");
    harness::new_game();
    harness::TimedKeysHost player(keys_from(1000, "z v"));
    {
        record::ReplayingHost host(continuation.recording, &player, continuation.fd, kronobal::shows_turn_screen);
        EXPECT_EQ(pc::run_machine(host, kronobal::run_game), 2);
        EXPECT_EQ(host.parting(), "");
    }
    const std::vector<std::string> after = lines_of(read_file(path));
    // Both z and v lead to a new turn, so with checks written the file would grow by four lines; a
    // growth of two shows that there are none.
    ASSERT_EQ(after.size(), lines.size() + 2) << "the two keys, and no check: the file keeps its old form";
    EXPECT_TRUE(after.back().ends_with("ms> v")) << after.back();
}

}  // namespace

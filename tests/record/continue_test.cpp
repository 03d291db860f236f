// A recorded game goes on where it was left: replayed unseen, then played on live into the
// same file, which the script host then replays as one game to the same screen.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/turn_loop.h"
#include "hosts/record/continuation.h"
#include "hosts/record/key_script.h"
#include "hosts/record/recording_host.h"
#include "hosts/record/replaying_host.h"
#include "hosts/script/script_host.h"
#include "hosts/script/snapshot.h"
#include "model/item_lists.h"
#include "model/world_model.h"
#include "pc/machine.h"
#include "tests/support/game_harness.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/timed_keys_host.h"

namespace {

using harness::read_file;

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so a
// read on the next line sees the whole text.
void write_file(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Built from plain functions over the game's global state, which is why each run in these tests
// has to be preceded by a restart.
const record::Game game{kronobal::run_game, harness::new_game, [] { return kronobal::game_won != 0; }};

// Keys a player presses at a moment of his own session's clock, in key script syntax.
std::vector<harness::TimedKey> keys_at(std::vector<std::pair<std::int64_t, std::string>> presses) {
    // Every key of one text gets the same moment: {12000, "E A <Enter>"} becomes three keys, all
    // at 12000 ms.
    std::vector<harness::TimedKey> keys;
    for (const auto& [at_ms, text] : presses)
        for (const pc::KeyCode key : record::parse_key_script(text).keys) keys.push_back({at_ms, key});
    return keys;
}

// Reads the one global machine, so it must be called before another game runs. `keys` and the
// host's clock go into the snapshot too, as they do in the script host's.
std::string final_screen(pc::Host& host, int keys) {
    return script::text_snapshot(script::Snapshot{keys, host.monotonic_ms(), pc::machine().screen});
}

// A game played and recorded into a new file at `path`, until the player's keys run out.
void record_game(const std::string& path, const std::vector<harness::TimedKey>& keys) {
    // A failed assertion below leaves only this helper; the calling test goes on without a
    // recording.
    std::string error;
    const int fd = record::create_record_file(path, error);
    ASSERT_GE(fd, 0) << error;
    harness::new_game();
    harness::TimedKeysHost player(keys);
    record::RecordingHost recording(player, fd);
    pc::run_machine(recording, kronobal::run_game);
}

// The two screens are made differently: the first is bare screen text, the last a snapshot with
// its key count and clock. Each is comparable only with the field of Replayed made the same way.
struct Continued {
    std::string first_screen;  // what the player saw first
    std::string final_screen;
};

// `kronobal --continue path` with a player who presses `keys`.
Continued continue_game(const std::string& path, const std::vector<harness::TimedKey>& keys) {
    // Checked with EXPECT because a fatal assertion cannot be used in a function that returns a
    // value.
    record::Continuation continuation = record::prepare_continuation(path, game);
    EXPECT_EQ(continuation.refusal, 0) << continuation.message;
    // Comes before the host is made, so that new keys are written after the last key that stays.
    // An empty string means the cut succeeded.
    EXPECT_EQ(record::cut_recording(continuation), "");
    // The game was handed to prepare_continuation with its run and restart functions, so the
    // global state is set afresh before the real run.
    harness::new_game();
    harness::TimedKeysHost player(keys);
    // Has to be on before the run: the first screen kept is the one the player meets once the
    // recorded keys are through.
    player.record_screens = true;
    Continued out;
    {
        // Takes the recorded keys first and the player's after them, with the descriptor of the
        // same file for what is played on.
        record::ReplayingHost host(continuation.recording, &player, continuation.fd);
        // Status 2 is a game interrupted because its keys ran out, the expected end here, as
        // neither session quits or wins.
        EXPECT_EQ(pc::run_machine(host, kronobal::run_game), 2);
        EXPECT_EQ(host.error(), "");
        // Taken while the host is alive, since its clock is needed. The count covers both
        // sessions, as a replay of the joined file counts them: 12 recorded keys and 3 live ones
        // make 15.
        out.final_screen =
            final_screen(host, static_cast<int>(continuation.recording.keys.size()) + player.keys_delivered());
    }
    // If the player was shown nothing, first_screen stays empty and the comparison in the test
    // reports it.
    if (!player.shown.empty()) out.first_screen = harness::text(player.shown.front().screen);
    return out;
}

struct Replayed {
    std::string final_screen;
    std::string screen_at_end_of_keys;  // the screen the game waits on when the keys run out
};

// kronobal-script -f path, the reference.
Replayed replay(const std::string& text) {
    // A parse error is reported but the replay still runs, so a failing test also shows how far
    // the screens differ.
    const record::KeyScript parsed = record::parse_key_script(text);
    EXPECT_EQ(parsed.error, "");
    harness::new_game();
    Replayed out;
    script::ScriptHost host({.keys = parsed.keys,
                             .start_time = parsed.start_time.value_or(0),
                             .patience_ms = 0,
                             .every_key = false,
                             .delays = parsed.delays},
                            [&](const script::Snapshot& shot) {
                                // Each snapshot overwrites the one before, so the last one taken
                                // is what the caller gets.
                                out.final_screen = script::text_snapshot(shot);
                                out.screen_at_end_of_keys = harness::text(shot.screen);
                            });
    EXPECT_EQ(script::run_scripted(host, kronobal::run_game), 2);
    return out;
}

// The title, the intro, the cigarettes, matches and watch taken, a walk west.
const std::vector<std::pair<std::int64_t, std::string>> first_session = {{300, "<Space>"},       {9000, "<Enter>"},
                                                                         {12000, "E A <Enter>"}, {14000, "E A <Enter>"},
                                                                         {15500, "E A <Enter>"}, {17000, "Z"}};
// Back east, then the watch read: the time of day from the recording's start.
const std::vector<std::pair<std::int64_t, std::string>> second_session = {{2500, "V"}, {70000, "U C"}};

// Compares three views of one game: the screen the player resumes on, the bytes of the file, and
// the script host's replay of the joined file.
TEST(Continue, AGameGoesOnIntoTheSameFileAndReplaysAsOneGame) {
    harness::ScratchFolder dir;
    const std::string path = dir.path + "/game.keys";
    record_game(path, keys_at(first_session));
    const std::string first = read_file(path);
    // Replayed before the second session is added, to fix the screen on which the player must find
    // himself.
    const Replayed before = replay(first);

    const Continued continued = continue_game(path, keys_at(second_session));
    EXPECT_EQ(continued.first_screen, before.screen_at_end_of_keys) << "the player goes on where he left off";
    const std::string both = read_file(path);
    EXPECT_EQ(both.substr(0, first.size()), first) << "what the file held stays";
    EXPECT_GT(both.size(), first.size());
    // The search starts behind the first session's text, whose own start time would otherwise be
    // found.
    EXPECT_EQ(both.find("<time=", first.size()), std::string::npos) << "one start time";
    EXPECT_EQ(replay(both).final_screen, continued.final_screen) << both;
    // The watch, read 70 s into the second session, 17.5 s after the first one's last key
    // and 3 s after the second one's first: the start time plus the game time of both.
    const pc::TimeOfDay watch = pc::local_time_of_day(harness::FIXED_TIME + (17000 + 3000 + 67500) / 1000);
    // The sum above is 87,500 ms, which integer division turns into 87 whole seconds after the
    // start. The text needs 8 characters and a terminator.
    char shown[16];
    std::snprintf(shown, sizeof shown, "%2d:%02d:%02d", watch.hours, watch.minutes, watch.seconds);
    EXPECT_NE(continued.final_screen.find(shown), std::string::npos) << shown << " in\n" << continued.final_screen;
}

// The recording was made by a player of its own inside record_game, so the shell count checked
// here starts from zero and covers the replay and the live keys only.
TEST(Continue, TheBossKeysShellIsNotRunAgainWhileTheRecordingReplays) {
    harness::ScratchFolder dir;
    const std::string path = dir.path + "/game.keys";
    std::vector<std::pair<std::int64_t, std::string>> hidden = first_session;
    hidden.push_back({20000, "A"});  // the boss key: the shell runs, then the game is back
    record_game(path, keys_at(hidden));
    harness::TimedKeysHost player(keys_at(second_session));
    // A refusal has to stop the test here, because the host below needs a usable descriptor.
    record::Continuation continuation = record::prepare_continuation(path, game);
    ASSERT_EQ(continuation.refusal, 0) << continuation.message;
    harness::new_game();
    {
        record::ReplayingHost host(continuation.recording, &player, continuation.fd);
        pc::run_machine(host, kronobal::run_game);
    }
    EXPECT_EQ(player.shell_runs(), 0);
    // V, U and C: the live keys all arrive after the replay, so the shell count was not zero
    // merely because the game stopped early.
    EXPECT_EQ(player.keys_delivered(), 3);
}

// Runs once with each way of asking to quit and both cases of the answering letter. Only the final
// question and its answer may go; an earlier question answered no is part of the game.
TEST(Continue, AQuitAtTheEndIsCutOffAndTheGameGoesOnFromTheTurnBeforeIt) {
    const struct {
        const char* what;
        const char* quit;
    } cases[] = {{"K and A", "k A"}, {"Esc and a", "<Esc> a"}};
    for (const auto& c : cases) {
        harness::ScratchFolder dir;
        const std::string path = dir.path + "/game.keys";
        std::vector<std::pair<std::int64_t, std::string>> quitting = first_session;
        quitting.push_back({19000, "K N"});  // a quit question answered no stays
        quitting.push_back({21000, c.quit});
        record_game(path, keys_at(quitting));
        const std::string quit = read_file(path);

        // The same session without any quit question, to show that the question answered no leaves
        // the player on the same screen.
        record_game(dir.path + "/unquit.keys", keys_at(first_session));
        const std::string before_quit = read_file(dir.path + "/unquit.keys");
        // Finds where the last two lines begin, one line each for the quit key and its answer.
        // With "x\nk\na\n" the search from index 4 finds the break at 3, the next from 2 finds the
        // one at 1, and kept is 2: only "x\n" stays.
        const std::size_t kept = quit.rfind('\n', quit.rfind('\n', quit.size() - 2) - 1) + 1;
        const Replayed reference = replay(quit.substr(0, kept));
        EXPECT_EQ(reference.screen_at_end_of_keys, replay(before_quit).screen_at_end_of_keys) << c.what;

        const Continued continued = continue_game(path, keys_at(second_session));
        EXPECT_EQ(continued.first_screen, reference.screen_at_end_of_keys) << c.what;
        const std::string after = read_file(path);
        EXPECT_EQ(after.substr(0, kept), quit.substr(0, kept)) << c.what;
        // Looks for the two lines as one piece, delays included, since the letters alone may well
        // occur elsewhere in the file.
        EXPECT_EQ(after.find(quit.substr(kept)), std::string::npos) << c.what << ": the quit is gone\n" << after;
        EXPECT_EQ(replay(after).final_screen, continued.final_screen) << c.what;
    }
}

// Cutting at the quit would lose the keys behind it, so the whole file is refused instead, and
// cut_recording is never reached.
TEST(Continue, AQuitWithKeysAfterItIsRefusedAndTheFileKeepsThemAll) {
    harness::ScratchFolder dir;
    const std::string path = dir.path + "/game.keys";
    std::vector<std::pair<std::int64_t, std::string>> quitting = first_session;
    quitting.push_back({21000, "k a"});
    record_game(path, keys_at(quitting));
    // Keys after the quit: typed after it, or the file put together by hand.
    write_file(path, read_file(path) + "<+900ms> z\n<+900ms> j\n");
    // Read after the two lines were added by hand, so the last check covers them as well.
    const std::string bytes = read_file(path);
    const record::Continuation continuation = record::prepare_continuation(path, game);
    EXPECT_EQ(continuation.refusal, 65) << continuation.message;
    EXPECT_EQ(continuation.fd, -1);
    // The first session has 12 keys: Space, Enter, three times E A Enter, and Z. So k is key 13, a
    // is its answer, and z and j are the 2 that follow.
    EXPECT_NE(continuation.message.find("quit at key 13, and 2 more keys follow its answer"), std::string::npos)
        << continuation.message;
    EXPECT_EQ(read_file(path), bytes);
}

// The time since the last key can exceed what a single delay may say. The recorder then has to
// write several delays before one key, and the parser has to add them up.
TEST(Continue, AKeyAfterTheLongestShellIsWrittenSoThatTheFileStillReplaysAndContinues) {
    harness::ScratchFolder dir;
    const std::string path = dir.path + "/game.keys";
    std::vector<std::pair<std::int64_t, std::string>> hidden = first_session;
    hidden.push_back({20000, "A"});  // the boss key, whose shell is said to have run 31 years
    record_game(path, keys_at(hidden));
    std::string text = read_file(path);
    // The recording player's shell takes no time on its clock, hence 0 ms. Without this check the
    // replacement below would have no valid place to start.
    ASSERT_NE(text.find("<shell=0ms>"), std::string::npos) << text;
    // 11 is the length of "<shell=0ms>", so exactly that mark is exchanged and the keys around it
    // stay.
    text.replace(text.find("<shell=0ms>"), 11, "<shell=999999999000ms>");
    write_file(path, text);
    const std::string before = read_file(path);
    const Continued continued = continue_game(path, keys_at({{2500, "V"}}));
    const std::string after = read_file(path);
    EXPECT_EQ(after.substr(0, before.size()), before);
    const record::KeyScript parsed = record::parse_recording(after);
    EXPECT_EQ(parsed.error, "") << after.substr(before.size());
    // Delays and keys run in parallel, so equal sizes make the last delay the one belonging to the
    // last key, V.
    ASSERT_EQ(parsed.delays.size(), parsed.keys.size());
    EXPECT_GT(parsed.delays.back().ms, record::MAX_DELAY_MS);
    // A find that returns its own starting position means the new text begins with this: one delay
    // of the full length, and at once another for the rest.
    EXPECT_EQ(after.find("<+999999999999ms> <+", before.size()), before.size()) << after.substr(before.size());
    EXPECT_EQ(replay(after).final_screen, continued.final_screen);
    const record::Continuation again = record::prepare_continuation(path, game);
    EXPECT_EQ(again.refusal, 0) << again.message;
    // A continuation that is not refused holds its file open and locked, and no host takes this
    // one over, so it is closed here. After a refusal the descriptor is -1.
    if (again.fd >= 0) close(again.fd);
}

// A line counts only once its line break is written, because a program may be stopped in the
// middle of writing it.
TEST(Continue, AHalfWrittenLastLineIsDroppedAndTheGameGoesOnFromTheLastWholeKey) {
    harness::ScratchFolder dir;
    const std::string path = dir.path + "/game.keys";
    record_game(path, keys_at(first_session));
    const std::string whole = read_file(path);
    // Cut inside the delay, inside a key's name, and just before the line break. The last one
    // reads like a whole key but is dropped all the same.
    for (const char* half : {"<+41", "<+4100ms> <Ent", "<+4100ms> V"}) {
        // Starts again from the whole recording, so the keys added in one round do not reach the
        // next.
        write_file(path, whole + half);
        const Continued continued = continue_game(path, keys_at(second_session));
        EXPECT_EQ(continued.first_screen, replay(whole).screen_at_end_of_keys) << half;
        const std::string after = read_file(path);
        // The first new line starts exactly where the half one did, with no blank line or leftover
        // between.
        EXPECT_EQ(after.substr(0, whole.size() + 2), whole + "<+") << half;
        EXPECT_EQ(replay(after).final_screen, continued.final_screen) << half;
    }
}

// A turn taken back is not removed from the file: the Backspace is recorded as a key, and the
// replay has to undo the same turn when it meets it.
TEST(Continue, BackspacesRecordedAndPlayedOnTakeBackTheSameTurnsInTheReplay) {
    harness::ScratchFolder dir;
    const std::string path = dir.path + "/game.keys";
    // The walk west and the watch taken back before the recording stops.
    std::vector<std::pair<std::int64_t, std::string>> first = first_session;
    first.push_back({18000, "<Backspace>"});
    first.push_back({19000, "<Backspace>"});
    record_game(path, keys_at(first));
    const std::string recorded = read_file(path);
    EXPECT_NE(recorded.find("ms> <Backspace>\n"), std::string::npos) << recorded;
    // Also leaves the global game state as the recording ends, which the next two checks read.
    const Replayed left = replay(recorded);
    EXPECT_EQ(kronobal::current_room, 0);
    EXPECT_EQ(count_items(kronobal::inventory), 2) << "the cigarettes and the matches";

    // Going on: back past where the recording stopped to the first turn, and once more,
    // then west. Nothing is carried and the forest shows.
    const Continued continued = continue_game(
        path, keys_at({{2500, "<Backspace>"}, {3000, "<Backspace>"}, {3500, "<Backspace>"}, {5000, "z"}}));
    EXPECT_EQ(continued.first_screen, left.screen_at_end_of_keys);
    const std::string both = read_file(path);
    EXPECT_EQ(both.substr(0, recorded.size()), recorded);
    // Runs after the continued game and starts afresh, so the inventory and room checked below
    // come from the replay of the file, not from the live play.
    const Replayed whole = replay(both);
    EXPECT_EQ(whole.final_screen, continued.final_screen) << both;
    EXPECT_NE(whole.screen_at_end_of_keys.find("Došel jsi do"), std::string::npos);
    EXPECT_EQ(kronobal::inventory, kronobal::Inventory{});
    EXPECT_EQ(kronobal::current_room, 3);
}

// Each file differs in one way from a recording that could go on. Status 66 stands for a path that
// is not opened as a recording, 65 for a file whose content rules out going on.
TEST(Continue, EachRefusalIsOneStatusAndMessageAndLeavesTheFileAsItWas) {
    harness::ScratchFolder dir;
    const std::string recorded = dir.path + "/game.keys";
    record_game(recorded, keys_at(first_session));
    write_file(dir.path + "/won.keys", "<time=1000000000>\n<+10ms> <Space>\n<+20000ms> <Enter>\n<+900ms> α\n");
    // The same won game with keys after the win, which must be refused for the win just as the
    // shorter file is.
    write_file(dir.path + "/won-ended.keys", read_file(dir.path + "/won.keys") + "<+50ms> <Enter>\n<+50ms> x\n");
    write_file(dir.path + "/bad-line.keys", "<time=1000000000>\n<+10ms> <Space>\n<+10ms> <Nokey>\n");
    write_file(dir.path + "/no-time.keys", "<+10ms> <Space>\n<+10ms> <Enter>\n");
    write_file(dir.path + "/empty.keys", "");
    // The relative target is looked up in the link's own folder and is a good recording, so it can
    // only be the link itself that is refused.
    ASSERT_EQ(symlink("game.keys", (dir.path + "/link.keys").c_str()), 0);
    ASSERT_EQ(mkdir((dir.path + "/folder").c_str(), 0777), 0);
    const struct {
        const char* name;
        int status;
        // Part of the message to look for. An empty text is found in every message, so for the
        // folder only the status is pinned down.
        const char* said;
    } cases[] = {
        {"missing.keys", 66, "No such file"},
        {"folder", 66, ""},
        {"link.keys", 66, "symbolic link"},
        {"bad-line.keys", 65, "line 3"},
        {"no-time.keys", 65, "<time=S>"},
        {"empty.keys", 65, "<time=S>"},
        {"won.keys", 65, "won"},
        {"won-ended.keys", 65, "won"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.path + "/" + c.name;
        const std::string bytes = read_file(path);
        const record::Continuation continuation = record::prepare_continuation(path, game);
        EXPECT_EQ(continuation.refusal, c.status) << c.name << ": " << continuation.message;
        // No descriptor is handed out with a refusal, so the caller has nothing to close.
        EXPECT_EQ(continuation.fd, -1) << c.name;
        EXPECT_NE(continuation.message.find(c.said), std::string::npos) << c.name << ": " << continuation.message;
        EXPECT_EQ(continuation.message.find('\n'), std::string::npos) << c.name;
        EXPECT_EQ(read_file(path), bytes) << c.name;
    }
}

}  // namespace

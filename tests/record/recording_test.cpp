// A game recorded on the recording host replays on the script host to the same screens.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "game/turn_loop.h"
#include "hosts/record/key_names.h"
#include "hosts/record/key_script.h"
#include "hosts/record/recording_host.h"
#include "hosts/script/script_host.h"
#include "hosts/script/snapshot.h"
#include "pc/edition.h"
#include "pc/key_codes.h"
#include "pc/machine.h"
#include "tests/support/game_harness.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/timed_keys_host.h"

namespace {

using harness::read_file;

std::vector<harness::TimedKey> keys_at(std::int64_t at_ms, const std::string& script_text) {
    std::vector<harness::TimedKey> keys;
    for (const pc::KeyCode key : record::parse_key_script(script_text).keys) keys.push_back({at_ms, key});
    return keys;
}

struct Recorded {
    std::string script;
    std::string final_screen;  // as kronobal-script prints it
};

// Plays the game with keys that come when a player pressed them, whatever the game was
// doing, through the recording host.
// A boss key's shell starts or not, and runs `shell_ms`.
Recorded record_game(const std::vector<harness::TimedKey>& keys, bool shell_starts = true, std::int64_t shell_ms = 0) {
    harness::ScratchFolder dir;
    const std::string path = dir.path + "/game.keys";
    std::string error;
    const int fd = record::create_record_file(path, error);
    EXPECT_GE(fd, 0) << error;
    harness::new_game();
    harness::TimedKeysHost player(keys, shell_starts, shell_ms);
    Recorded out;
    {
        record::RecordingHost recording(player, fd, kronobal::shows_turn_screen);
        EXPECT_EQ(pc::run_machine(recording, kronobal::run_game), 2);
        EXPECT_EQ(recording.error(), "");
        out.final_screen = script::text_snapshot(
            script::Snapshot{player.keys_delivered(), recording.monotonic_ms(), pc::machine().screen});
    }
    out.script = read_file(path);
    return out;
}

// Replays in the recording's edition, as kronobal-script does, and leaves the game Czech.
std::string replay(const std::string& text) {
    record::KeyScript parsed = record::parse_key_script(text);
    EXPECT_EQ(parsed.error, "");
    pc::edition = parsed.edition.value_or(pc::Edition::czech);
    EXPECT_TRUE(parsed.start_time.has_value());
    harness::new_game();
    std::string final_screen;
    script::ScriptHost host({.keys = parsed.keys,
                             .start_time = parsed.start_time.value_or(0),
                             .patience_ms = 0,
                             .every_key = false,
                             .delays = parsed.delays,
                             .shells = parsed.shells},
                            [&](const script::Snapshot& shot) { final_screen = script::text_snapshot(shot); });
    EXPECT_EQ(script::run_scripted(host, kronobal::run_game), 2);
    return final_screen;
}

TEST(Recording, AGamePlayedInEnglishSaysSoAndReplaysInEnglish) {
    std::vector<harness::TimedKey> keys = {{300, pc::KEYCODE_SPACE}};
    for (const auto& key : keys_at(20000, "<Enter>")) keys.push_back(key);
    for (const auto& key : keys_at(21500, "t")) keys.push_back(key);  // take, in English
    pc::edition = pc::Edition::english;
    const Recorded game = record_game(keys);
    pc::edition = pc::Edition::czech;
    std::istringstream lines(game.script);
    std::string line;
    for (int i = 0; i < 3; ++i) std::getline(lines, line);
    EXPECT_EQ(line, "<language=en>");
    EXPECT_NE(game.final_screen.find("A].....Cigarettes"), std::string::npos) << game.final_screen;
    const std::string replayed = replay(game.script);
    EXPECT_EQ(pc::edition, pc::Edition::english);
    pc::edition = pc::Edition::czech;
    EXPECT_EQ(replayed, game.final_screen);
    // Without its language line the same keys are a Czech game, where t is no command.
    std::string czech = game.script;
    czech.erase(czech.find("<language=en>\n"), 14);
    EXPECT_EQ(replay(czech).find("Cigarettes"), std::string::npos);
    EXPECT_EQ(pc::edition, pc::Edition::czech);
}

TEST(Recording, TheScriptStartsWithTheStartTimeAndGivesEachKeyWithTheGameTimeBeforeIt) {
    std::vector<harness::TimedKey> keys = {{300, pc::KEYCODE_SPACE}};  // during the title's flight
    for (const auto& key : keys_at(20000, "<Enter>")) keys.push_back(key);
    for (const auto& key : keys_at(21500, "e")) keys.push_back(key);
    const Recorded game = record_game(keys);
    std::istringstream lines(game.script);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line[0], '#');
    std::getline(lines, line);
    EXPECT_EQ(line, std::string("<version=") + record::program_version() + ">");
    std::getline(lines, line);
    EXPECT_EQ(line, "<language=cs>");
    std::getline(lines, line);
    EXPECT_EQ(line, "<time=" + std::to_string(harness::FIXED_TIME) + ">");
    std::vector<std::string> rest;
    while (std::getline(lines, line)) rest.push_back(line);
    // The title tests for a key between pauses: the Space is seen at the end of the pause
    // it came in. The Enter and the e come while the game blocks for them, the e at the
    // first turn screen, which is checked.
    ASSERT_EQ(rest.size(), 4u);
    EXPECT_TRUE(rest[0].ends_with("ms> <Space>")) << rest[0];
    EXPECT_TRUE(rest[2].starts_with("<screen=")) << rest[2];
    EXPECT_EQ(rest[3], "<+1500ms> e");
}

TEST(Recording, AReplayEndsOnTheSameScreenAtTheSameMomentWithTheWatchAndChanceAlike) {
    struct Case {
        const char* what;
        std::vector<harness::TimedKey> keys;
    };
    std::vector<Case> cases;
    {
        // Keys typed ahead in a burst during the title, some of which the intro throws away,
        // then the watch read a minute into the game.
        Case typed_ahead{"typed ahead during the title", keys_at(1234, "<Space> x y")};
        for (const auto& key : keys_at(9000, "<Enter>")) typed_ahead.keys.push_back(key);
        for (const auto& key : keys_at(12000, "E A <Enter> E A <Enter> E A <Enter>")) typed_ahead.keys.push_back(key);
        for (const auto& key : keys_at(71234, "U C")) typed_ahead.keys.push_back(key);
        cases.push_back(typed_ahead);
    }
    {
        // The whole title flown and a round of the credits' letters at the end.
        Case whole{"the title flown, a walk, the quit question", keys_at(45000, "<Space>")};
        for (const auto& key : keys_at(52000, "<Enter> Z V S")) whole.keys.push_back(key);
        for (const auto& key : keys_at(99999, "k")) whole.keys.push_back(key);
        cases.push_back(whole);
    }
    for (const Case& c : cases) {
        const Recorded game = record_game(c.keys);
        EXPECT_EQ(replay(game.script), game.final_screen) << c.what << ", recorded as:\n" << game.script;
    }
}

std::vector<harness::TimedKey> boss_key_game() {
    std::vector<harness::TimedKey> keys = keys_at(300, "<Space>");
    for (const auto& key : keys_at(20000, "<Enter>")) keys.push_back(key);
    for (const auto& key : keys_at(21000, "a")) keys.push_back(key);
    // Ignored by a failed shell's message, which only C ends; after a shell that ran, the
    // x is a turn's key like any other, and the watch is read.
    for (const auto& key : keys_at(22000, "x")) keys.push_back(key);
    for (const auto& key : keys_at(28000, "c E A <Enter> E A <Enter> E A <Enter> U C")) keys.push_back(key);
    return keys;
}

TEST(Recording, TheBossKeysShellIsWrittenWhereItRanAndTheReplayTakesTheSamePath) {
    const struct {
        const char* what;
        bool starts;
        std::int64_t ms;
        const char* line;
    } cases[] = {
        {"a shell that cannot start", false, 0, "<shell=failed>"},
        {"a shell that ran", true, 4321, "<shell=4321ms>"},
    };
    for (const auto& c : cases) {
        const Recorded game = record_game(boss_key_game(), c.starts, c.ms);
        const std::size_t at = game.script.find(std::string("ms> a\n") + c.line + "\n");
        ASSERT_NE(at, std::string::npos) << c.what << ", recorded as:\n" << game.script;
        EXPECT_EQ(replay(game.script), game.final_screen) << c.what << ", recorded as:\n" << game.script;
        if (c.starts) continue;
        // Without its line the replay takes another path: the shell ran, the c is a turn's.
        std::string without = game.script;
        without.erase(without.find(c.line), std::string(c.line).size());
        EXPECT_NE(replay(without), game.final_screen) << c.what;
    }
}

// A file that may grow only so far (ulimit -f) is a disk that fills during the game: its
// signal, SIGXFSZ, left to its default here, must not end the game.
TEST(Recording, AWriteThatFailsCutsTheFileBackToItsLastWholeLineAndStopsTheRecording) {
    harness::ScratchFolder dir;
    const std::string path = dir.path + "/game.keys";
    std::string error;
    const int fd = record::create_record_file(path, error);
    ASSERT_GE(fd, 0) << error;
    std::vector<harness::TimedKey> keys = keys_at(300, "<Space>");
    for (int i = 0; i < 40; ++i)
        for (const auto& key : keys_at(20000 + 1000 * i, "s")) keys.push_back(key);
    constexpr rlim_t LIMIT = 256;  // inside a key's line
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limited{LIMIT, before.rlim_max};
    ASSERT_EQ(signal(SIGXFSZ, SIG_DFL), SIG_DFL);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    harness::new_game();
    harness::TimedKeysHost player(keys);
    std::string stopped;
    {
        record::RecordingHost recording(player, fd);
        pc::run_machine(recording, kronobal::run_game);
        stopped = recording.error();
    }
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(stopped, "File too large");
    sigset_t pending;
    sigpending(&pending);
    EXPECT_FALSE(sigismember(&pending, SIGXFSZ)) << "the limit's signal is left to strike later";
    const std::string text = read_file(path);
    EXPECT_LT(text.size(), LIMIT);
    EXPECT_GT(text.size(), LIMIT - 16) << "no more than the line that did not fit is gone";
    EXPECT_TRUE(text.ends_with("ms> s\n")) << text;
    const record::KeyScript parsed = record::parse_key_script(text);
    EXPECT_EQ(parsed.error, "");
    EXPECT_GT(parsed.keys.size(), 5u);
    EXPECT_EQ(player.keys_delivered(), 41) << "the game went on unrecorded";
}

TEST(Recording, AFileThatExistsOrASymbolicLinkIsRefusedAndLeftAlone) {
    harness::ScratchFolder dir;
    const std::string existing = dir.path + "/existing";
    std::ofstream(existing) << "keep me";
    ASSERT_EQ(symlink("existing", (dir.path + "/link").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", (dir.path + "/dangling").c_str()), 0);
    for (const char* name : {"/existing", "/link", "/dangling"}) {
        std::string error;
        EXPECT_EQ(record::create_record_file(dir.path + name, error), -1) << name;
        EXPECT_NE(error, "") << name;
    }
    EXPECT_EQ(read_file(existing), "keep me");
    EXPECT_NE(access((dir.path + "/nowhere").c_str(), F_OK), 0) << "a dangling link's target is not created";
}

}  // namespace

namespace {

// A player whose keys arrive at given wait calls of the game (counted from 0), however
// little time has passed: the moments between two looks that game time cannot tell apart.
// A blocking read that nothing is due for gets a z.
class KeysAtWaitsHost final : public pc::Host {
   public:
    explicit KeysAtWaitsHost(std::vector<std::pair<int, pc::KeyCode>> keys) : keys_(std::move(keys)) {}
    void present(const pc::TextScreen&) override {}
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override {
        if (why == pc::Wait::pause) now_ms_ += timeout_ms;
        for (const auto& [at_call, key] : keys_)
            if (at_call == calls_) pc::push_key(keyboard, key);
        ++calls_;
        if (why == pc::Wait::key_read && !pc::has_key(keyboard)) pc::push_key(keyboard, pc::ascii_key('z'));
    }
    std::int64_t monotonic_ms() override { return now_ms_; }
    std::int64_t calendar_seconds() override { return harness::FIXED_TIME; }
    pc::TimeOfDay time_of_day() override { return {}; }
    bool run_shell() override { return true; }

   private:
    std::vector<std::pair<int, pc::KeyCode>> keys_;
    int calls_ = 0;
    std::int64_t now_ms_ = 0;
};

// What a game that looks twice at each moment, then reads, sees: which key it found,
// when, and at which look.
std::string looks() {
    std::string seen;
    auto note = [&](const std::string& what, int look) {
        seen += what + "@" + std::to_string(pc::machine().host->monotonic_ms()) + "/" + std::to_string(look) + " ";
    };
    for (int round = 0; round < 3; ++round) {
        for (int look = 0; look < 2; ++look)
            if (pc::key_waiting()) note(record::key_text(pc::read_key_blocking()), look);
        pc::pause_ms(50);
    }
    note(record::key_text(pc::read_key_blocking()), 2);
    return seen;
}

TEST(Recording, KeysThatComeBetweenTwoLooksAtOneMomentReplayAsTheyWereSeen) {
    // Wait calls: 0 and 1 the two looks at 0 ms, 2 the pause, 3 and 4 the looks at 50 ms
    // (one only when the first finds a key), and so on.
    const struct {
        const char* what;
        std::vector<std::pair<int, pc::KeyCode>> keys;
    } cases[] = {
        {"at the second look", {{1, pc::ascii_key('a')}}},
        {"during a pause", {{2, pc::ascii_key('b')}}},
        {"at the read, after a look at the same moment", {{7, pc::ascii_key('c')}, {9, pc::ascii_key('d')}}},
    };
    for (const auto& c : cases) {
        harness::ScratchFolder dir;
        const std::string path = dir.path + "/looks.keys";
        std::string error;
        const int fd = record::create_record_file(path, error);
        ASSERT_GE(fd, 0) << error;
        KeysAtWaitsHost player(c.keys);
        std::string played;
        {
            record::RecordingHost recording(player, fd);
            pc::run_machine(recording, [&] {
                played = looks();
                return 0;
            });
        }
        const record::KeyScript script = record::parse_key_script(read_file(path));
        ASSERT_EQ(script.error, "");
        script::ScriptHost replay({.keys = script.keys, .delays = script.delays}, nullptr);
        std::string replayed;
        script::run_scripted(replay, [&] {
            replayed = looks();
            return 0;
        });
        EXPECT_EQ(replayed, played) << c.what << ", recorded as:\n" << read_file(path);
        EXPECT_NE(played, "") << c.what;
    }
}

}  // namespace

// The game kept without asking: where it is kept, the question at the next start, what A
// and N do, that a won or quit game is no longer kept, one program at a time and the limit
// of its size. And the lock every recording in use holds, the recorder's appending, and a
// continued file touched only once its game is played.
#include "hosts/record/kept_game.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/turn_loop.h"
#include "hosts/record/continuation.h"
#include "hosts/record/key_script.h"
#include "hosts/record/recorded_play.h"
#include "hosts/record/recording_host.h"
#include "model/color_schemes.h"
#include "model/world_model.h"
#include "pc/edition.h"
#include "pc/machine.h"
#include "tests/support/game_harness.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/timed_keys_host.h"

namespace {

using harness::read_file;

const record::Game game{.run = kronobal::run_game,
                        .restart = harness::new_game,
                        .won = [] { return kronobal::game_won != 0; },
                        .question = {.text_color = kronobal::narrative_colors.text,
                                     .highlight_color = kronobal::narrative_colors.highlight_text,
                                     .load_font = {}}};

constexpr char QUESTION[] = "Pokračovat ve hře? [A/N]";

std::vector<harness::TimedKey> keys_at(const std::vector<std::pair<std::int64_t, std::string>>& presses) {
    std::vector<harness::TimedKey> keys;
    for (const auto& [at_ms, text] : presses)
        for (const pc::KeyCode key : record::parse_key_script(text).keys) keys.push_back({at_ms, key});
    return keys;
}

// The title, the intro, the cigarettes taken, a walk west: the player leaves it there.
const std::vector<std::pair<std::int64_t, std::string>> first_session = {
    {300, "<Space>"}, {9000, "<Enter>"}, {12000, "E A <Enter>"}, {17000, "Z"}};

// XDG_STATE_HOME points into a scratch folder for as long as this lives.
struct StateHome {
    harness::ScratchFolder dir;
    std::optional<std::string> before;
    StateHome() {
        if (const char* was = std::getenv("XDG_STATE_HOME")) before = was;
        setenv("XDG_STATE_HOME", (dir.path + "/state").c_str(), 1);
    }
    ~StateHome() {
        if (before)
            setenv("XDG_STATE_HOME", before->c_str(), 1);
        else
            unsetenv("XDG_STATE_HOME");
    }
    std::string folder() const { return dir.path + "/state/kronobal"; }
    std::string kept() const { return folder() + "/game.keys"; }
    std::string kept_before() const { return folder() + "/game.keys.old"; }
};

struct Session {
    int status = 0;
    std::vector<std::string> shown;  // every screen the player was shown, as text
    std::string said;                // what the program wrote on standard error at the end
};

// A program started with no record file, played by a player who presses `keys`: the game
// is interrupted with status 2 once they run out at a key read, as a closed terminal would
// end it (the title flies until a key comes: keys must reach past it).
Session play_kept(const std::vector<harness::TimedKey>& keys) {
    harness::new_game();
    Session out;
    testing::internal::CaptureStderr();
    {
        record::RecordedPlay play("kronobal", {.record_path = "", .continue_path = "", .look = {}, .keep = true}, game);
        harness::TimedKeysHost player(keys);
        player.record_screens = true;
        out.status = play.play(player);
        play.report_stop();
        for (const auto& shown : player.shown) out.shown.push_back(harness::text(shown.screen));
    }
    out.said = testing::internal::GetCapturedStderr();
    return out;
}

std::string last_screen(const Session& session) { return session.shown.empty() ? "" : session.shown.back(); }

bool asks(const Session& session) {
    return !session.shown.empty() && session.shown.front().find(QUESTION) != std::string::npos;
}

// The first screen shown after the question was answered.
std::string after_question(const Session& session) {
    for (const std::string& shown : session.shown)
        if (shown.find(QUESTION) == std::string::npos) return shown;
    return "";
}

mode_t mode_of(const std::string& path) {
    struct stat info = {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(KeptGame, TheStateFolderFollowsTheXdgRules) {
    const struct {
        const char* xdg_state_home;
        const char* home;
        const char* folder;  // empty: none
    } cases[] = {
        {"/s", "/h", "/s/kronobal"},
        {nullptr, "/h", "/h/.local/state/kronobal"},
        {"", "/h", "/h/.local/state/kronobal"},
        {"state", "/h", "/h/.local/state/kronobal"},  // a relative path is no path
        {"./s", "/h", "/h/.local/state/kronobal"},
        {"state", nullptr, ""},
        {nullptr, "home", ""},
        {nullptr, nullptr, ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        std::string why;
        const std::string folder = record::kept_game_folder(c.xdg_state_home, c.home, why);
        const std::string what =
            std::string(c.xdg_state_home ? c.xdg_state_home : "(unset)") + ", " + (c.home ? c.home : "(unset)");
        EXPECT_EQ(folder, c.folder) << what;
        EXPECT_EQ(why.empty(), folder != "") << what << ": " << why;
    }
}

TEST(KeptGame, AGameLeftOffIsKeptAndGoesOnAfterTheQuestionAnsweredA) {
    StateHome state;
    const Session first = play_kept(keys_at(first_session));
    EXPECT_EQ(first.status, 2);
    EXPECT_FALSE(asks(first)) << "nothing was kept before";
    EXPECT_EQ(first.said, "");
    EXPECT_EQ(mode_of(state.kept()), 0600u);
    EXPECT_EQ(mode_of(state.folder()), 0700u);
    EXPECT_EQ(mode_of(state.dir.path + "/state"), 0700u) << "a state folder made for it";
    const std::string kept = read_file(state.kept());
    EXPECT_EQ(kept.rfind("# A game of Kronobal", 0), 0u) << kept;
    EXPECT_NE(kept.find("\n<time="), std::string::npos) << kept;

    const Session second = play_kept(keys_at({{500, "a"}, {3000, "V"}}));
    ASSERT_TRUE(asks(second)) << (second.shown.empty() ? "" : second.shown.front());
    EXPECT_EQ(after_question(second), last_screen(first)) << "the screen the game was left on";
    EXPECT_EQ(second.said, "");
    const std::string both = read_file(state.kept());
    EXPECT_EQ(both.substr(0, kept.size()), kept);
    EXPECT_NE(both.find(" V\n", kept.size()), std::string::npos) << "the keys after it kept too:\n" << both;
    EXPECT_EQ(both.find(" a\n", kept.size()), std::string::npos) << "the question's answer is no key of the game";
    EXPECT_FALSE(std::ifstream(state.kept_before()).good());
}

TEST(KeptGame, TheQuestionIsAskedAsTheGameAsksWhetherToQuit) {
    StateHome state;
    play_kept(keys_at(first_session));
    // Keys that are no answer are passed over; Esc answers no, as N does.
    const Session asked = play_kept(keys_at({{100, "x <Enter> 1"}}));
    EXPECT_EQ(asked.status, 2);
    ASSERT_TRUE(asks(asked));
    EXPECT_EQ(after_question(asked), "") << "still asking";
    const pc::TextScreen& screen = pc::machine().screen;
    EXPECT_EQ(harness::row(screen, 24), QUESTION);
    EXPECT_EQ(screen.at(1, 24).text_color, kronobal::narrative_colors.text);
    EXPECT_EQ(screen.at(21, 24).text_color, kronobal::narrative_colors.highlight_text) << "A";
    EXPECT_EQ(screen.at(23, 24).text_color, kronobal::narrative_colors.highlight_text) << "N";
    EXPECT_EQ(screen.cursor_type, pc::CURSOR_HIDDEN);
}

TEST(KeptGame, AKeptGameGoesOnInItsEditionAndTheQuestionIsAskedInTheProgramsOwn) {
    StateHome state;
    // Left off in English: the cigarettes taken (T), a walk west (W).
    pc::edition = pc::Edition::english;
    const Session first =
        play_kept(keys_at({{300, "<Space>"}, {9000, "<Enter>"}, {12000, "T A <Enter>"}, {17000, "W"}}));
    EXPECT_NE(read_file(state.kept()).find("\n<language=en>\n"), std::string::npos);
    EXPECT_NE(last_screen(first).find("Take   EXamine"), std::string::npos) << last_screen(first);

    // A Czech program asks in Czech, and the game goes on in English: east is E there.
    pc::edition = pc::Edition::czech;
    const Session second = play_kept(keys_at({{500, "a"}, {3000, "E"}}));
    ASSERT_TRUE(asks(second));
    EXPECT_EQ(after_question(second), last_screen(first));
    EXPECT_NE(last_screen(second).find("You can go:"), std::string::npos) << last_screen(second);
    EXPECT_EQ(kronobal::current_room, 0) << "back east at the landing place";

    // An English program asks in English, where A is no answer and Y goes on.
    pc::edition = pc::Edition::english;
    const Session third = play_kept(keys_at({{500, "a"}}));
    EXPECT_NE(last_screen(third).find("Continue the game? [Y/N]"), std::string::npos) << last_screen(third);
    const Session fourth = play_kept(keys_at({{500, "y"}}));
    EXPECT_NE(last_screen(fourth).find("You can go:"), std::string::npos) << last_screen(fourth);
    // A Czech program's new game instead of the English one is Czech.
    pc::edition = pc::Edition::czech;
    const Session anew = play_kept(keys_at({{100, "n"}, {400, "<Space>"}}));
    EXPECT_NE(last_screen(anew).find("Po letech bádání"), std::string::npos) << last_screen(anew);
    EXPECT_EQ(pc::edition, pc::Edition::czech);
}

TEST(KeptGame, AnsweredNoANewGameBeginsAndTheOldOneIsKeptOnceBeside) {
    for (const char* no : {"n", "N", "<Esc>"}) {
        StateHome state;
        play_kept(keys_at(first_session));
        const std::string left = read_file(state.kept());
        const Session anew = play_kept(keys_at({{100, no}, {400, "<Space>"}, {9000, "<Enter>"}, {12000, "S"}}));
        ASSERT_TRUE(asks(anew)) << no;
        EXPECT_EQ(after_question(anew).find("Věci, které vidíš:"), std::string::npos)
            << no << ": the title, not a turn";
        EXPECT_EQ(read_file(state.kept_before()), left) << no;
        const std::string kept = read_file(state.kept());
        EXPECT_EQ(kept.rfind("# A game of Kronobal", 0), 0u) << no;
        EXPECT_EQ(kept.find(" Z\n"), std::string::npos) << no << ": the old game's keys are not in the new one";
        EXPECT_NE(kept.find(" S\n"), std::string::npos) << no;
        EXPECT_EQ(mode_of(state.kept()), 0600u);

        // Once: answered no again, the game before that is gone.
        play_kept(keys_at({{100, no}, {400, "<Space>"}}));
        EXPECT_EQ(read_file(state.kept_before()), kept) << no;
    }
}

TEST(KeptGame, AGameWonOrQuitIsNoLongerKept) {
    const struct {
        const char* what;
        std::vector<std::pair<std::int64_t, std::string>> ending;
    } cases[] = {{"quit by K and A", {{20000, "K"}, {20500, "A"}}},
                 {"quit by Esc and a", {{20000, "<Esc>"}, {20500, "a"}}},
                 {"won", {{20000, "α"}, {60000, "<Enter>"}, {120000, "x"}}}};
    for (const auto& c : cases) {
        StateHome state;
        std::vector<std::pair<std::int64_t, std::string>> keys = first_session;
        keys.insert(keys.end(), c.ending.begin(), c.ending.end());
        const Session ended = play_kept(keys_at(keys));
        EXPECT_EQ(ended.status, 0) << c.what;
        EXPECT_FALSE(std::ifstream(state.kept()).good()) << c.what;
        EXPECT_EQ(ended.said, "") << c.what;
        EXPECT_FALSE(asks(play_kept(keys_at(first_session)))) << c.what << ": no question at the next start";
    }
    // Left there by a program that ended before it could forget it (during the credits,
    // or just after the quit's answer): no question either, and a new game in its place.
    const struct {
        const char* what;
        const char* kept;
    } left[] = {{"won", "<time=1234567890>\n<+10ms> <Space>\n<+20000ms> <Enter>\n<+900ms> α\n"},
                {"quit", "<time=1234567890>\n<+10ms> <Space>\n<+20000ms> <Enter>\n<+900ms> K\n<+900ms> A\n"}};
    for (const auto& c : left) {
        StateHome state;
        mkdir((state.dir.path + "/state").c_str(), 0700);
        mkdir(state.folder().c_str(), 0700);
        state.dir.write("state/kronobal/game.keys", c.kept);
        const Session next = play_kept(keys_at(first_session));
        EXPECT_FALSE(asks(next)) << c.what;
        EXPECT_EQ(next.said, "") << c.what;
        EXPECT_EQ(read_file(state.kept()).find("<time=1234567890>"), std::string::npos) << c.what;
        EXPECT_FALSE(std::ifstream(state.kept_before()).good()) << c.what;
    }
}

TEST(KeptGame, AKeptGameThatCannotGoOnIsSetAsideAndANewOneBegins) {
    StateHome state;
    mkdir((state.dir.path + "/state").c_str(), 0700);
    mkdir(state.folder().c_str(), 0700);
    const std::string broken = "<time=1000000000>\n<+10ms> <Nokey>\n";
    state.dir.write("state/kronobal/game.keys", broken);
    const Session next = play_kept(keys_at(first_session));
    EXPECT_FALSE(asks(next));
    EXPECT_EQ(read_file(state.kept_before()), broken);
    EXPECT_NE(read_file(state.kept()).find(" Z\n"), std::string::npos) << "the new game kept";
    EXPECT_EQ(next.said.find("kronobal: the kept game could not go on (cannot continue "), 0u) << next.said;
    EXPECT_NE(next.said.find("line 2"), std::string::npos) << next.said;
    EXPECT_NE(next.said.find("; the old one is now game.keys.old\n"), std::string::npos) << next.said;
    EXPECT_EQ(next.said.find('\n'), next.said.size() - 1) << "one line";
}

TEST(KeptGame, ASecondProgramPlaysUnkeptAndSaysSoWhenItEnds) {
    StateHome state;
    play_kept(keys_at(first_session));
    const std::string kept = read_file(state.kept());
    harness::new_game();
    // The first one plays the kept game (it has read it and holds its folder).
    record::RecordedPlay first("kronobal", {.record_path = "", .continue_path = "", .look = {}, .keep = true}, game);
    const Session second = play_kept(keys_at(first_session));
    EXPECT_EQ(second.status, 2);
    EXPECT_FALSE(asks(second)) << "the second one does not offer the first one's game";
    EXPECT_EQ(second.said, "kronobal: this game was not kept: another game is being kept in " + state.folder() + "\n");
    EXPECT_EQ(read_file(state.kept()), kept);
}

TEST(KeptGame, AKeptGameStopsGrowingAtOneMegabyteAndSaysSo) {
    StateHome state;
    play_kept(keys_at(first_session));
    // The kept game made as long as it may be but for a few lines, by a comment.
    const std::string kept = read_file(state.kept());
    const std::size_t room = 3 * 12;
    {
        std::ofstream file(state.kept(), std::ios::app);
        file << "# " << std::string(static_cast<std::size_t>(record::KEPT_GAME_MAX_BYTES) - kept.size() - room - 3, 'x')
             << "\n";
    }
    std::vector<std::pair<std::int64_t, std::string>> walks = {{100, "a"}};
    for (int i = 0; i < 10; ++i) walks.push_back({2000 + 1000 * i, i % 2 == 0 ? "V" : "Z"});
    const Session grown = play_kept(keys_at(walks));
    const std::string after = read_file(state.kept());
    EXPECT_LE(after.size(), static_cast<std::size_t>(record::KEPT_GAME_MAX_BYTES));
    EXPECT_GT(after.size(), static_cast<std::size_t>(record::KEPT_GAME_MAX_BYTES) - room);
    EXPECT_EQ(after.back(), '\n') << "whole lines only";
    EXPECT_EQ(grown.said, "kronobal: the kept game reached 1 MB and stopped growing: it goes on from there\n");
    EXPECT_EQ(record::parse_recording(after).error, "");
}

TEST(Recording, ARecordingInUseIsRefusedInOneLineWithItsBytesUntouched) {
    harness::ScratchFolder dir;
    const std::string path = dir.path + "/game.keys";
    std::string why;
    // --record writes it.
    int writer = record::create_record_file(path, why);
    ASSERT_GE(writer, 0) << why;
    const std::string recorded = "<time=1000000000>\n<+300ms> <Space>\n<+9000ms> <Enter>\n";
    ASSERT_EQ(write(writer, recorded.data(), recorded.size()), static_cast<ssize_t>(recorded.size()));
    const std::string bytes = read_file(path);
    const record::Continuation refused = record::prepare_continuation(path, game);
    EXPECT_EQ(refused.refusal, record::EXIT_CANT_CREATE) << refused.message;
    EXPECT_TRUE(refused.in_use);
    EXPECT_EQ(refused.fd, -1);
    EXPECT_EQ(refused.message, "cannot continue " + path + ": another game is playing it (it is locked)");
    EXPECT_EQ(read_file(path), bytes);
    close(writer);

    // --continue goes on with it: a second --continue is refused the same way.
    record::Continuation going_on = record::prepare_continuation(path, game);
    ASSERT_EQ(going_on.refusal, 0) << going_on.message;
    const record::Continuation second = record::prepare_continuation(path, game);
    EXPECT_EQ(second.refusal, record::EXIT_CANT_CREATE) << second.message;
    EXPECT_TRUE(second.in_use);
    EXPECT_EQ(read_file(path), bytes);
    close(going_on.fd);
    const record::Continuation after = record::prepare_continuation(path, game);
    EXPECT_EQ(after.refusal, 0) << "free again once the first one has ended: " << after.message;
    close(after.fd);
}

TEST(Recording, TheRecorderAppendsWhateverElseWroteMeanwhile) {
    harness::ScratchFolder dir;
    const std::string path = dir.path + "/game.keys";
    std::string why;
    const int fd = record::create_record_file(path, why);
    ASSERT_GE(fd, 0) << why;
    harness::TimedKeysHost player(keys_at({{100, "z"}}));
    record::RecordingHost recording(player, fd);
    const std::string before = read_file(path);
    std::ofstream(path, std::ios::app) << "# another writer\n";
    pc::Keyboard keyboard;
    recording.wait_for_input(pc::Wait::key_read, -1, keyboard);
    EXPECT_EQ(read_file(path), before + "# another writer\n<+100ms> z\n");
}

TEST(Continue, TheFileIsTouchedOnlyOnceItsGameIsPlayed) {
    harness::ScratchFolder dir;
    const std::string path = dir.path + "/game.keys";
    const std::string quit =
        "<time=1000000000>\n<+300ms> <Space>\n<+9000ms> <Enter>\n<+3000ms> Z\n<+2000ms> K\n<+500ms> A\n";
    dir.write("game.keys", quit);
    const record::RecordFile file{.record_path = "", .continue_path = path, .look = {}, .keep = false};
    {
        // The window could not be opened: the game never began.
        record::RecordedPlay unplayed("kronobal-vga", file, game);
        ASSERT_EQ(unplayed.refusal(), 0);
        unplayed.remove_unplayed_file();
    }
    EXPECT_EQ(read_file(path), quit);
    {
        record::RecordedPlay played("kronobal-vga", file, game);
        harness::TimedKeysHost player({});
        EXPECT_EQ(played.play(player), 2);
    }
    EXPECT_EQ(read_file(path), quit.substr(0, quit.find("<+2000ms> K"))) << "the quit cut off as the game began";
}

}  // namespace

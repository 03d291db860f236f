// Key scripts: the keys a scripted game is played with, written as text.
//
// A script is UTF-8, strictly. Every character is the key that types it (Czech letters as
// their Kamenicky codes, alpha as 224); spaces, tabs and line breaks between keys are
// ignored; '#' starts a comment to the end of the line; named keys stand in angle
// brackets: <Space>, <Enter>, <Esc>, <Tab>, <Backspace>, <Up>, <Down>, <Left>, <Right>,
// <F1>-<F10>, <Alt-X>, <Ctrl-X>, <lt>, <#>, and <0xHHHH> for any whole key code.
//
// Directives, as a recorded game writes them: <time=S> gives the calendar seconds the game
// starts at (once, anywhere); <+Nms> says that the next key comes N ms of game time after
// the key before it (after the start for the first key); <shell=Nms> and <shell=failed>
// say how the boss key's command interpreter went, where it ran among the keys: it ran for
// N ms of game time, or it could not be started. <version=V> names the program that made
// the recording (once, anywhere); <language=L> the edition it was played in, en or cs (once,
// anywhere; a script without it is Czech); <screen=H> gives the check of a turn screen the game
// waited on after the keys before it (screen_check.h), which a replay compares with its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/record/key_names.h"
#include "pc/codepage.h"
#include "pc/edition.h"
#include "pc/keyboard.h"

namespace record {

// A <+Nms> before keys[key_index]; several before one key add up.
struct KeyDelay {
    std::size_t key_index;
    std::int64_t ms;
    bool operator==(const KeyDelay&) const = default;
};

// A <shell=...> after keys[key_index - 1]: what the boss key's interpreter did there.
struct ShellRun {
    std::size_t key_index;
    bool started;
    std::int64_t ms;  // how long it ran; 0 when it did not start
    bool operator==(const ShellRun&) const = default;
};

// A <screen=H> after keys[key_index - 1], on line `line`: the check of the turn screen the
// recorded game waited on there.
struct ScreenCheck {
    std::size_t key_index;
    std::uint32_t hash;
    int line;
    bool operator==(const ScreenCheck&) const = default;
};

// The greatest N of <+Nms> and <shell=Nms>; a recorder writes a longer wait before a key as
// several <+Nms>, which add up.
inline constexpr std::int64_t MAX_DELAY_MS = 999999999999LL;
// The greatest S of <time=S>: the last second of the year 9999.
inline constexpr std::int64_t MAX_START_TIME = 253402300799LL;
// The longest V of <version=V>, and the characters it is made of.
inline constexpr std::size_t MAX_VERSION_CHARACTERS = 24;
inline constexpr std::string_view VERSION_CHARACTERS =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.+-_~";

// Where the line of a key begins in the text, and whether an earlier key shares that line.
struct KeyLine {
    std::size_t start = 0;
    bool first_of_line = true;
};

struct KeyScript {
    std::vector<pc::KeyCode> keys;
    std::vector<KeyDelay> delays;            // in the order of their keys
    std::vector<ShellRun> shells;            // in the order they ran
    std::optional<std::int64_t> start_time;  // from <time=S>
    std::optional<std::string> version;      // from <version=V>
    std::optional<pc::Edition> edition;      // from <language=L>
    std::vector<ScreenCheck> screens;        // in the order of their keys
    // The lines of the last two keys, the older first: where a continued game that was quit
    // cuts its quit and the answer off.
    std::array<KeyLine, 2> last_key_lines{};
    std::string error;  // empty when the whole text was understood
    // The text ended inside a line that cannot be whole (a name or a character cut off), as
    // a recording does when the disk filled or the game was killed while writing it; that
    // line, number cut_line, was left out. Only when the parse was asked to leave it out,
    // or by parse_recording, which leaves out any last line without its line break, the
    // text from whole_bytes on.
    bool cut_last_line = false;
    int cut_line = 0;
    std::size_t whole_bytes = 0;
};

// What finish() does with a last line cut short.
enum class CutLastLine { refuse, leave_out };

KeyScript parse_key_script(std::string_view text, CutLastLine cut = CutLastLine::refuse);

// A recording as a recording host writes it: whole lines, each ending in a line break.
// A last line without one is a half-written key; it is dropped and cut_last_line set.
KeyScript parse_recording(std::string_view text);

// The same parse for a script that arrives in pieces: feed() each piece as it is read,
// then finish(). Parsing stops at the first fault, so a reader can stop reading there.
class KeyScriptParser {
   public:
    // False once the script is known to be bad; the error is then in take_result().
    bool feed(std::string_view bytes);
    // The end of the text: a character or a '<' left open is a fault, or with
    // CutLastLine::leave_out the sign of a cut recording: that whole last line is dropped.
    bool finish(CutLastLine cut = CutLastLine::refuse);
    bool failed() const { return !script_.error.empty(); }
    // The keys, or the error with no keys.
    KeyScript take_result();

   private:
    enum class State { keys, comment, name };
    // How much of the script there was when the line being read began.
    struct LineStart {
        std::size_t keys = 0;
        std::size_t delays = 0;
        std::int64_t last_delay_ms = 0;
        std::size_t shells = 0;
        std::size_t screens = 0;
        bool had_start_time = false;
        bool had_version = false;
        bool had_edition = false;
        std::array<KeyLine, 2> last_key_lines{};
    };
    void start_line();
    void leave_out_line();
    void take_character(char32_t code);
    void end_name();
    void push_key(pc::KeyCode key);
    bool take_directive();
    void fail(const std::string& what);

    KeyScript script_;
    State state_ = State::keys;
    pc::Utf8Decoder decoder_;
    int line_ = 1;
    std::size_t byte_in_line_ = 0;     // bytes of this line taken so far
    std::size_t line_start_byte_ = 0;  // where this line begins in the text
    std::size_t character_start_ = 0;  // where the character being decoded began, from 1
    std::string name_;                 // between '<' and '>', cut short after a few characters
    std::size_t name_characters_ = 0;
    LineStart line_start_;
};

}  // namespace record

/*
 * Turns the text of a key script into key codes, plus directives that point into the key list by
 * index. Bytes pass one at a time through a UTF-8 decoder, and each finished character moves a
 * small state machine between keys, a comment and a name in angle brackets. A closed name is tried
 * as a directive first, then as a key. The first fault stores an error message, which is also the
 * failed flag and stops the parse. A snapshot taken at each line break lets a last line cut short
 * be undone whole.
 */
#include "hosts/record/key_script.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "hosts/start/quoting.h"
#include "pc/codepage.h"
#include "pc/key_codes.h"

namespace record {

namespace {

// The character itself, or its number when it is a control character (C0, DEL or C1).
std::string describe(char32_t code) {
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
        static const char digits[] = "0123456789ABCDEF";
        return std::string("U+00") + digits[code >> 4] + digits[code & 15];
    }
    std::string out;
    pc::append_utf8(out, code);
    return out;
}

}  // namespace

namespace {

// No key's name is longer; a longer one is only kept for its message.
constexpr std::size_t NAME_KEPT_CHARACTERS = start::MESSAGE_QUOTE_CHARACTERS + 1;

}  // namespace

// A piece may end inside a character, a name or a comment: decoder_, name_ and state_ carry over
// to the next call.
bool KeyScriptParser::feed(std::string_view bytes) {
    for (const char byte : bytes) {
        if (failed()) return false;
        ++byte_in_line_;
        // With no character half read, this byte begins one. An error thus points at the first
        // byte of a bad sequence, counted from 1, not at the byte that broke it.
        if (!pc::utf8_pending(decoder_)) character_start_ = byte_in_line_;
        char32_t code = 0;
        switch (pc::decode_utf8_byte(decoder_, static_cast<std::uint8_t>(byte), code)) {
            case pc::Utf8Step::more: break;
            case pc::Utf8Step::invalid:
                script_.error =
                    "invalid UTF-8 at line " + std::to_string(line_) + ", byte " + std::to_string(character_start_);
                script_.keys.clear();
                break;
            case pc::Utf8Step::character: take_character(code); break;
        }
    }
    return !failed();
}

bool KeyScriptParser::finish(CutLastLine cut) {
    if (failed()) return false;
    // With leave_out, a last line without its line break still counts when nothing in it is open:
    // 'ab' gives both keys, 'ab<En' gives neither. A character cut off inside a comment drops the
    // keys before the comment too.
    if (cut == CutLastLine::leave_out && (pc::utf8_pending(decoder_) || state_ == State::name)) {
        leave_out_line();
    } else if (pc::utf8_pending(decoder_)) {
        script_.error = "invalid UTF-8 at line " + std::to_string(line_) + ", byte " + std::to_string(character_start_);
        script_.keys.clear();
    } else if (state_ == State::name) {
        fail("a '<' without its '>' (write <lt> for the key '<')");
    }
    return !failed();
}

// Moves the script out, so call it once, at the very end; failed() reads the same script and
// cannot be relied on afterwards.
KeyScript KeyScriptParser::take_result() { return std::move(script_); }

void KeyScriptParser::fail(const std::string& what) {
    script_.error = "line " + std::to_string(line_) + ": " + what;
    script_.keys.clear();
    script_.delays.clear();
    script_.shells.clear();
    script_.screens.clear();
    script_.start_time.reset();
    script_.version.reset();
    script_.edition.reset();
}

// Runs after each line break. The first line needs no call, as the zeros of a new LineStart
// already describe an empty script.
void KeyScriptParser::start_line() {
    line_start_ = {.keys = script_.keys.size(),
                   .delays = script_.delays.size(),
                   .last_delay_ms = script_.delays.empty() ? 0 : script_.delays.back().ms,
                   .shells = script_.shells.size(),
                   .screens = script_.screens.size(),
                   .had_start_time = script_.start_time.has_value(),
                   .had_version = script_.version.has_value(),
                   .had_edition = script_.edition.has_value(),
                   .last_key_lines = script_.last_key_lines};
}

// Everything the line being read gave, taken back: a delay it added to one before too.
void KeyScriptParser::leave_out_line() {
    script_.keys.resize(line_start_.keys);
    script_.delays.resize(line_start_.delays);
    // A delay on the dropped line may have been added to an entry from an earlier line, which
    // resize() keeps. After '<+5ms>' on one line and '<+7ms> <Ent' on the next, that entry holds
    // 12 and goes back to 5.
    if (!script_.delays.empty()) script_.delays.back().ms = line_start_.last_delay_ms;
    script_.shells.resize(line_start_.shells);
    script_.screens.resize(line_start_.screens);
    script_.last_key_lines = line_start_.last_key_lines;
    if (!line_start_.had_start_time) script_.start_time.reset();
    if (!line_start_.had_version) script_.version.reset();
    if (!line_start_.had_edition) script_.edition.reset();
    script_.cut_last_line = true;
    script_.cut_line = line_;
    decoder_ = {};
    state_ = State::keys;
}

namespace {

// Decimal digits only, at most `max`.
bool parse_digits(const std::string& text, std::int64_t max, std::int64_t& out) {
    // Fifteen digits fit in 64 bits, so strtoll cannot overflow. Leading zeros pass; signs and
    // spaces do not. `out` is written even when the number exceeds `max`, so use it only on true.
    if (text.empty() || text.size() > 15 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::strtoll(text.c_str(), nullptr, 10);
    return out <= max;
}

// Exactly 8 hex digits.
bool parse_hash(const std::string& text, std::uint32_t& out) {
    if (text.size() != 8 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    out = static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
    return true;
}

// A version as a build names itself: letters, digits and . + - _ ~, not too long.
bool is_version(const std::string& text) {
    return !text.empty() && text.size() <= MAX_VERSION_CHARACTERS &&
           text.find_first_not_of(VERSION_CHARACTERS) == std::string::npos;
}

}  // namespace

// <time=S>, <+Nms>, <shell=...>, <version=V>, <language=L> and <screen=H>; false when the
// name is none of them.
bool KeyScriptParser::take_directive() {
    // True means the name was a directive, even a bad one: the caller must then look at failed(),
    // and does not try the name as a key.
    std::int64_t number = 0;
    if (name_.rfind("screen=", 0) == 0) {
        std::uint32_t hash = 0;
        if (parse_hash(name_.substr(7), hash))
            script_.screens.push_back({script_.keys.size(), hash, line_});
        else
            fail("<screen=H> takes 8 hex digits, not <" + start::quote_for_message(name_) + ">");
        return true;
    }
    if (name_.rfind("version=", 0) == 0) {
        if (!is_version(name_.substr(8)))
            fail("<version=V> takes a program's version, not <" + start::quote_for_message(name_) + ">");
        else if (script_.version)
            fail("a second <version=V>");
        else
            script_.version = name_.substr(8);
        return true;
    }
    if (name_.rfind("language=", 0) == 0) {
        const std::optional<pc::Edition> edition = pc::edition_from_code(name_.substr(9));
        if (!edition)
            fail("<language=L> takes en or cs, not <" + start::quote_for_message(name_) + ">");
        else if (script_.edition)
            fail("a second <language=L>");
        else
            script_.edition = edition;
        return true;
    }
    if (name_.rfind("shell=", 0) == 0) {
        const std::string how = name_.substr(6);
        if (how == "failed")
            script_.shells.push_back({script_.keys.size(), false, 0});
        else if (how.size() > 2 && how.ends_with("ms") &&
                 parse_digits(how.substr(0, how.size() - 2), MAX_DELAY_MS, number))
            script_.shells.push_back({script_.keys.size(), true, number});
        else
            fail("<shell=Nms> takes whole milliseconds or failed, not <" + start::quote_for_message(name_) + ">");
        return true;
    }
    if (name_.rfind("time=", 0) == 0) {
        if (!parse_digits(name_.substr(5), MAX_START_TIME, number))
            fail("<time=S> takes calendar seconds since 1970, not <" + start::quote_for_message(name_) + ">");
        else if (script_.start_time)
            fail("a second <time=S>");
        else
            script_.start_time = number;
        return true;
    }
    if (name_.size() > 3 && name_[0] == '+' && name_.ends_with("ms")) {
        // '+250ms' has six characters, so the three after the '+' are the number. Delays before
        // the same key share one entry: '<+5ms> <+7ms> a' gives a single delay of 12. The limit
        // holds for each directive, not for the sum.
        if (!parse_digits(name_.substr(1, name_.size() - 3), MAX_DELAY_MS, number))
            fail("<+Nms> takes whole milliseconds, not <" + start::quote_for_message(name_) + ">");
        else if (!script_.delays.empty() && script_.delays.back().key_index == script_.keys.size())
            script_.delays.back().ms += number;
        else
            script_.delays.push_back({script_.keys.size(), number});
        return true;
    }
    return false;
}

void KeyScriptParser::end_name() {
    // A name that reached the kept length may have been cut short, so it is not looked up: its
    // beginning alone could match something valid.
    if (name_characters_ < NAME_KEPT_CHARACTERS && take_directive()) {
        name_.clear();
        name_characters_ = 0;
        if (!failed()) state_ = State::keys;
        return;
    }
    const auto key = name_characters_ < NAME_KEPT_CHARACTERS ? named_key(name_) : std::nullopt;
    if (!key) return fail("unknown key name <" + start::quote_for_message(name_) + ">");
    push_key(*key);
    name_.clear();
    name_characters_ = 0;
    state_ = State::keys;
}

void KeyScriptParser::push_key(pc::KeyCode key) {
    // Must come before push_back: while the count still equals the one at the line's start, no key
    // of this line has been read. With 'a' on one line and 'bc' on the next, b and c both start at
    // byte 2, and first_of_line is true for b but not c.
    script_.last_key_lines = {
        script_.last_key_lines[1],
        KeyLine{.start = line_start_byte_, .first_of_line = script_.keys.size() == line_start_.keys}};
    script_.keys.push_back(key);
}

void KeyScriptParser::take_character(char32_t code) {
    if (code == '\n') {
        if (state_ == State::name) return fail("a '<' without its '>' (write <lt> for the key '<')");
        state_ = State::keys;
        ++line_;
        // byte_in_line_ already counts the line break, so after 'ab' and its break the next line
        // starts at 3. Add it before it is set to zero.
        line_start_byte_ += byte_in_line_;
        byte_in_line_ = 0;
        start_line();
        return;
    }
    switch (state_) {
        case State::comment: return;
        case State::name:
            if (code == '>') return end_name();
            if (name_characters_ < NAME_KEPT_CHARACTERS) pc::append_utf8(name_, code);
            ++name_characters_;
            return;
        case State::keys: break;
    }
    if (code == ' ' || code == '\t' || code == '\r') return;
    if (code == '#') {
        state_ = State::comment;
    } else if (code == '<') {
        state_ = State::name;
    } else if (const auto key = pc::typed_key(code)) {
        push_key(*key);
    } else {
        return fail("no key types the character " + describe(code));
    }
}

KeyScript parse_key_script(std::string_view text, CutLastLine cut) {
    KeyScriptParser parser;
    if (parser.feed(text)) parser.finish(cut);
    return parser.take_result();
}

KeyScript parse_recording(std::string_view text) {
    // For 'a', a line break and 'b', whole is 2, 'b' is left unparsed and cut_line is 2. Text with
    // no break at all gives whole 0 and cut_line 1; empty text counts as not cut.
    const std::size_t last_break = text.rfind('\n');
    const std::size_t whole = last_break == std::string_view::npos ? 0 : last_break + 1;
    KeyScript script = parse_key_script(text.substr(0, whole));
    script.cut_last_line = whole < text.size();
    if (script.cut_last_line)
        script.cut_line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(whole), '\n')) + 1;
    script.whole_bytes = whole;
    return script;
}

}  // namespace record

/*
 * Turns a text screen into the check line a recording holds, and follows a replay's turn screens
 * against a list of such checks. PartingWatch walks the list with one index, next_, and places
 * each check by the number of keys pressed before it. The first difference fills parting_, after
 * which screen_still returns at once, so later ones are not told.
 */
#include "hosts/record/screen_check.h"

#include <utility>

#include "hosts/record/key_names.h"

namespace record {

namespace {

// What the recorder writes, the reader takes: the build's version is one <version=V> reads.
consteval bool readable_version(const char* version) {
    std::size_t length = 0;
    for (; version[length] != 0; ++length)
        if (VERSION_CHARACTERS.find(version[length]) == std::string_view::npos) return false;
    return length > 0 && length <= MAX_VERSION_CHARACTERS;
}
static_assert(readable_version(KRONOBAL_VERSION), "a recording could not read this build's version back");

}  // namespace

const char* program_version() { return KRONOBAL_VERSION; }

std::uint32_t screen_hash(const pc::TextScreen& screen) {
    std::uint32_t hash = 2166136261u;
    // Xor first, then multiply, wrapping at 32 bits. Recordings already made match only while this
    // order and the order of the bytes taken stay as they are.
    auto take = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= 16777619u;
    };
    take(static_cast<std::uint8_t>(screen.columns));
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        const pc::Cell* cells = screen.row_cells(row);
        for (int column = 0; column < screen.columns; ++column) {
            take(cells[column].character);
            // Both colours share one byte: text colour 7 on background 1 gives 7 | 16 = 23. A text
            // colour above 15 would run into the background's bits.
            take(static_cast<std::uint8_t>(cells[column].text_color | cells[column].background << 4));
        }
    }
    return hash;
}

std::string screen_check_line(const pc::TextScreen& screen) {
    static const char digits[] = "0123456789abcdef";
    const std::uint32_t hash = screen_hash(screen);
    std::string out = "<screen=";
    // The top four bits come first and leading zeros are kept, so a hash of 0x1f is written
    // 0000001f.
    for (int shift = 28; shift >= 0; shift -= 4) out += digits[(hash >> shift) & 15];
    return out + ">\n";
}

PartingWatch::PartingWatch(std::vector<ScreenCheck> checks, std::optional<std::string> version, TurnScreen turn_screen,
                           std::string name)
    : checks_(std::move(checks)),
      version_(version.value_or("")),
      turn_screen_(version ? turn_screen : nullptr),
      name_(std::move(name)) {}

void PartingWatch::part(std::size_t keys_pressed, const KeyReplay& replay, const std::string& how) {
    // The count starts at 1 and replay.key at 0: after 3 keys the message names key(2). With none
    // pressed there is no key to look up.
    const std::string key =
        keys_pressed == 0 ? std::string("the start")
                          : "key " + std::to_string(keys_pressed) + " (" + key_text(replay.key(keys_pressed - 1)) + ")";
    parting_ = name_ + ", recorded by version " + version_ + ", and this build, version " + program_version() +
               ", part after " + key + ": " + how + "; the replay goes on";
}

void PartingWatch::screen_still(const pc::TextScreen& screen, const KeyReplay& replay) {
    if (turn_screen_ == nullptr || !parting_.empty()) return;
    const std::size_t pressed = replay.keys_pressed();
    // A turn screen the recording shows before this point and this build has passed by.
    if (next_ < checks_.size() && checks_[next_].key_index < pressed) {
        const ScreenCheck& missed = checks_[next_];
        return part(missed.key_index, replay,
                    "the turn screen checked on line " + std::to_string(missed.line) + " is not shown here");
    }
    if (!turn_screen_(screen)) return;
    // A check with key_index 7 is still to come when 5 keys are pressed, so this turn screen has
    // none of its own.
    if (next_ == checks_.size() || checks_[next_].key_index > pressed) {
        // Where the recording stops, its last check may be missing: the disk filled.
        if (replay.all_pressed() && next_ == checks_.size()) return;
        return part(pressed, replay, "this build shows a turn screen there that the recording does not");
    }
    // Moving on here lets two turn screens at the same key count meet two checks in turn.
    const ScreenCheck& check = checks_[next_++];
    if (check.hash != screen_hash(screen))
        part(pressed, replay, "the turn screen there is not the one checked on line " + std::to_string(check.line));
}

}  // namespace record

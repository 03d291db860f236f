#include "game/turn_history.h"

#include <array>
#include <cstdint>

#include "model/world_model.h"
#include "pc/machine.h"
#include "world/rooms.h"

namespace kronobal {

namespace {

// The state a turn screen shows, as 16-bit words: each location's state, exits and
// objects, then the inventory, the place and the random generator's two halves. The
// locations' descriptions never change, nor do the records past the map.
constexpr int EXIT_SLOTS = 6;
constexpr int ROOM_WORDS = 2 + EXIT_SLOTS + ROOM_ITEM_CAPACITY + 1;
constexpr int INVENTORY_AT = LOCATION_COUNT * ROOM_WORDS;
constexpr int PLACE_AT = INVENTORY_AT + INVENTORY_CAPACITY + 1;
constexpr int RANDOM_AT = PLACE_AT + 1;
constexpr int STATE_WORDS = RANDOM_AT + 2;
using TurnState = std::array<std::uint16_t, STATE_WORDS>;
static_assert(std::tuple_size_v<decltype(Room::exit_targets)> == EXIT_SLOTS);

// An entry is a word's position (high half) and its value before the turn (low half); a
// turn's entries are followed by END_OF_TURN.
constexpr std::uint32_t END_OF_TURN = 0xFFFFFFFFu;
static_assert(STATE_WORDS < 0xFFFF, "a position never looks like the end of a turn");
// The oldest turn and a new one each change at most every word, and both always fit.
static_assert(TURN_HISTORY_ENTRIES >= 2 * (STATE_WORDS + 1));

std::uint32_t entry(int position, std::uint16_t before) { return static_cast<std::uint32_t>(position) << 16 | before; }
int position_of(std::uint32_t entry) { return static_cast<int>(entry >> 16); }
std::uint16_t value_of(std::uint32_t entry) { return static_cast<std::uint16_t>(entry & 0xFFFF); }

void capture(TurnState& state) {
    int at = 0;
    for (int room = 0; room < LOCATION_COUNT; ++room) {
        const Room& here = room_table[room];
        state[at++] = static_cast<std::uint16_t>(here.state);
        state[at++] = static_cast<std::uint16_t>(here.exit_mask);
        for (RoomId target : here.exit_targets) state[at++] = static_cast<std::uint16_t>(target);
        for (ObjectId object : here.items.slots) state[at++] = static_cast<std::uint16_t>(object);
    }
    for (ObjectId object : inventory.slots) state[at++] = static_cast<std::uint16_t>(object);
    state[at++] = static_cast<std::uint16_t>(current_room);
    const std::uint32_t random = pc::random_generator_state();
    state[at++] = static_cast<std::uint16_t>(random & 0xFFFF);
    state[at++] = static_cast<std::uint16_t>(random >> 16);
}

void restore(const TurnState& state) {
    int at = 0;
    for (int room = 0; room < LOCATION_COUNT; ++room) {
        Room& here = room_table[room];
        here.state = static_cast<std::int16_t>(state[at++]);
        here.exit_mask = static_cast<std::int16_t>(state[at++]);
        for (RoomId& target : here.exit_targets) target = static_cast<RoomId>(state[at++]);
        for (ObjectId& object : here.items.slots) object = static_cast<ObjectId>(state[at++]);
    }
    for (ObjectId& object : inventory.slots) object = static_cast<ObjectId>(state[at++]);
    current_room = static_cast<RoomId>(state[at++]);
    const std::uint32_t low = state[at++];
    const std::uint32_t high = state[at++];
    pc::restore_random_generator(high << 16 | low);
}

// The kept turns, oldest first, in a ring; positions below count from the oldest entry.
struct TurnHistory {
    std::array<std::uint32_t, TURN_HISTORY_ENTRIES> ring{};
    std::size_t oldest = 0;
    std::size_t used = 0;
    long turns = 0;
    long merged_turns = 0;
    TurnState shown{};  // the world at the turn screen now shown
    TurnState now{};
    // Merging the two oldest turns: the value each changed word had before the older one.
    std::array<bool, STATE_WORDS> merged_changed{};
    TurnState merged_before{};
};
TurnHistory history;

std::uint32_t& at(std::size_t position) { return history.ring[(history.oldest + position) % TURN_HISTORY_ENTRIES]; }

void append(std::uint32_t value) {
    at(history.used) = value;
    ++history.used;
}

// The two oldest turns become one, written where they ended, so at least the end of one
// turn is freed. A word both changed keeps the value it had before the older one.
void merge_oldest_turns() {
    history.merged_changed.fill(false);
    std::size_t position = 0;
    for (int turn = 0; turn < 2; ++turn, ++position) {
        for (; at(position) != END_OF_TURN; ++position) {
            const int word = position_of(at(position));
            if (history.merged_changed[word]) continue;
            history.merged_changed[word] = true;
            history.merged_before[word] = value_of(at(position));
        }
    }
    const std::size_t end = position;
    std::size_t merged_entries = 1;
    for (bool changed : history.merged_changed) merged_entries += changed ? 1 : 0;
    const std::size_t start = end - merged_entries;
    std::size_t write = start;
    for (int word = 0; word < STATE_WORDS; ++word)
        if (history.merged_changed[word]) at(write++) = entry(word, history.merged_before[word]);
    at(write) = END_OF_TURN;
    history.oldest = (history.oldest + start) % TURN_HISTORY_ENTRIES;
    history.used -= start;
    --history.turns;
    ++history.merged_turns;
}

}  // namespace

void forget_turns() {
    history.oldest = 0;
    history.used = 0;
    history.turns = 0;
    history.merged_turns = 0;
}

void note_turn_screen() { capture(history.shown); }

void keep_turn() {
    capture(history.now);
    std::size_t changed = 0;
    for (int word = 0; word < STATE_WORDS; ++word) changed += history.now[word] != history.shown[word] ? 1 : 0;
    while (TURN_HISTORY_ENTRIES - history.used < changed + 1) merge_oldest_turns();
    for (int word = 0; word < STATE_WORDS; ++word)
        if (history.now[word] != history.shown[word]) append(entry(word, history.shown[word]));
    append(END_OF_TURN);
    ++history.turns;
    history.shown = history.now;
}

bool take_back_turn() {
    if (history.turns == 0) return false;
    capture(history.now);
    // The newest turn's entries lie between the end of the one before it and its own end.
    std::size_t position = history.used - 1;
    while (position > 0 && at(position - 1) != END_OF_TURN) {
        --position;
        history.now[position_of(at(position))] = value_of(at(position));
    }
    history.used = position;
    --history.turns;
    restore(history.now);
    history.shown = history.now;
    return true;
}

TurnHistoryUse turn_history_use() { return {history.turns, history.used, history.merged_turns}; }

}  // namespace kronobal

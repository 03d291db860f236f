#include "game/turn_loop.h"

#include "commands/item_menus.h"
#include "commands/use_command.h"
#include "game/command_keys.h"
#include "game/movement.h"
#include "game/turn_history.h"
#include "pc/colors.h"
#include "pc/kamenicky.h"
#include "pc/key_codes.h"
#include "pc/machine.h"
#include "screen/boss_key.h"
#include "screen/marked_text.h"
#include "screen/screen_font.h"
#include "screen/title.h"
#include "world/objects.h"
#include "world/rooms.h"

namespace kronobal {

void show_room_description(RoomId room) {
    const Room& here = room_table[room];
    print_marked(narrative_colors, "\n\n%s\n", in_edition(here.descriptions[here.state]));
}

void show_room_items(RoomId room) {
    print_marked(narrative_colors, in_edition({"\n\nVěci, které vidíš:\n"_k, "\n\nThings you see:\n"_k}));
    for (ObjectId object : room_table[room].items.slots) {
        if (object == NOTHING) break;
        print_marked(list_colors, "  ~%s~", in_edition(object_names[object]));
    }
}

void show_exits(RoomId room) {
    print_marked(narrative_colors, in_edition({"\n\nMůžeš jít na:\n"_k, "\n\nYou can go:\n"_k}));
    for (int direction = DIR_NORTH; direction <= DIR_DOWN; ++direction)
        if (room_table[room].exit_mask & direction_table[direction].exit_bit)
            print_marked(exit_colors, "  %s", keys_in_edition().directions[direction]);
    pc::set_text_color(pc::DARK_GREY);
    pc::set_background_color(pc::BLACK);
}

void show_menu_line() {
    // Straight to the console, so without the line breaks' pauses.
    pc::console_line_feed();
    pc::console_line_feed();
    pc::console_line_feed();
    pc::console_carriage_return();
    print_marked(narrative_colors, menu_line());
    pc::set_text_color(pc::DARK_GREY);
    pc::set_background_color(pc::BLACK);
}

bool shows_turn_screen(const pc::TextScreen& screen) {
    if (screen.cursor_row < 1 || screen.cursor_row > pc::SCREEN_ROWS) return false;
    const pc::Cell* row = screen.row_cells(screen.cursor_row);
    int column = 0;
    for (const char* mark = menu_line(); *mark != 0; ++mark) {
        if (*mark == '~') continue;
        if (column == screen.columns || row[column].character != static_cast<std::uint8_t>(*mark)) return false;
        ++column;
    }
    return screen.cursor_column == column + 1;
}

void show_turn_screen(RoomId room) {
    clear_screen(pc::LIGHT_GREY, pc::BLACK);
    show_room_description(room);
    show_room_items(room);
    show_exits(room);
    show_menu_line();
}

namespace {

// North, south, east and west look at the exit first; up and down leave it to move_player.
void walk(Direction direction, bool test_exit_first) {
    if (test_exit_first && (room_table[current_room].exit_mask & direction_table[direction].exit_bit) == 0) return;
    current_room = move_player(current_room, direction);
}

void dispatch(pc::KeyCode key) {
    switch (key) {
        case pc::KEYCODE_UP: return walk(DIR_NORTH, true);
        case pc::KEYCODE_DOWN: return walk(DIR_SOUTH, true);
        case pc::KEYCODE_RIGHT: return walk(DIR_EAST, true);
        case pc::KEYCODE_LEFT: return walk(DIR_WEST, true);
        case pc::KEYCODE_ESC: return;
        default: break;
    }
    const unsigned char letter = key_letter(key);
    if (letter == WIN_CHARACTER) {
        game_won = 1;
        return;
    }
    const EditionKeys& keys = keys_in_edition();
    for (int direction = DIR_NORTH; direction <= DIR_DOWN; ++direction)
        if (letter == label_key(keys.directions[direction]))
            return walk(static_cast<Direction>(direction), direction <= DIR_WEST);
    int command = 0;
    while (command < MENU_COMMAND_COUNT && letter != label_key(keys.commands[command])) ++command;
    switch (command) {
        case TAKE: return take_item(current_room);
        case EXAMINE: return examine_item();
        case USE: return use_item(current_room);
        case DROP: return drop_item(current_room);
        case INVENTORY: return show_inventory();
        case BOSS_KEY: return shell_escape();
        default: return;  // QUIT is asked about after the turn; any other key does nothing
    }
}

bool turns_under_way = false;

// True when the player confirms that he wants to stop.
bool quit_confirmed() {
    clear_screen(pc::LIGHT_GREY, pc::BLACK);
    if (game_won != 0) return true;
    const EditionKeys& keys = keys_in_edition();
    print_marked(narrative_colors,
                 in_edition({"\n\nOpravdu chceš zkončit tuto ~nádhernou~ hru? [%s/%s]\n"_k,
                             "\n\nDo you really want to quit this ~wonderful~ game? [%s/%s]\n"_k}),
                 keys.yes, keys.no);
    return key_letter(read_key()) == label_key(keys.yes);
}

}  // namespace

bool playing_turns() { return turns_under_way; }

bool play_turn() {
    note_turn_screen();
    show_turn_screen(current_room);
    const pc::KeyCode key = read_key();
    // Recognised by its whole key code, like Esc. At the first turn there is nothing to
    // take back, and the same screen is drawn again.
    if (key == pc::KEYCODE_BACKSPACE) {
        take_back_turn();
        return true;
    }
    dispatch(key);
    const bool asked_to_quit = key == pc::KEYCODE_ESC || key_letter(key) == label_key(keys_in_edition().commands[QUIT]);
    if ((asked_to_quit || game_won != 0) && quit_confirmed()) return false;
    keep_turn();
    return true;
}

void start_over() {
    turns_under_way = false;
    reset_world();
    forget_screen_font();
    forget_turns();
}

int run_game() {
    pc::seed_random(static_cast<unsigned>(pc::calendar_seconds() & 0xFFFF));
    pc::set_cursor_type(pc::CURSOR_HIDDEN);
    show_title();
    read_key();  // the intro stays until the player is ready
    load_screen_font();

    current_room = ARRIVAL;
    turns_under_way = true;
    forget_turns();
    while (play_turn()) {
    }
    turns_under_way = false;

    clear_screen(pc::LIGHT_GREY, pc::BLACK);
    if (game_won == 1) show_ending();
    restore_screen_font();
    pc::set_cursor_type(pc::CURSOR_NORMAL);
    return 0;
}

}  // namespace kronobal

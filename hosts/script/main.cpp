// kronobal-script: the unchanged game with no screen, for tests and for replays.
#include <ctime>
#include <iostream>
#include <string>

#include "game/turn_loop.h"
#include "hosts/record/key_script.h"
#include "hosts/record/script_input.h"
#include "hosts/script/command_line.h"
#include "hosts/script/picture.h"
#include "hosts/script/script_host.h"
#include "hosts/script/snapshot.h"
#include "hosts/script/standard_output.h"
#include "hosts/start/data_folder.h"
#include "hosts/start/quoting.h"
#include "pc/edition.h"
#include "pc/machine.h"

int main(int argc, char** argv) {
    script::ScriptOptions options = script::read_command_line(argc, argv, static_cast<long long>(std::time(nullptr)));
    if (options.exit_status) return *options.exit_status;
    script::ScriptSettings& settings = options.settings;

    // Installed, the game runs in its data folder; the files named are the player's.
    const std::string player = start::player_directory();
    const bool moved = start::enter_data_folder(player);
    auto players_file = [&](const char* path) {
        if (path == nullptr) return std::string();
        return moved ? start::seen_from(player, path) : std::string(path);
    };
    const std::string keys_path = players_file(options.keys_file);
    const std::string picture_path = players_file(options.picture);

    record::KeyScript parsed;
    if (options.keys_file != nullptr) {
        record::ScriptRead read = record::read_key_script_file(keys_path);
        if (!read.read_error.empty()) return script::script_error(read.read_error);
        parsed = std::move(read.script);
        if (!read.warning.empty()) std::cerr << "kronobal-script: " << read.warning << "\n";
    } else {
        parsed = record::parse_key_script(options.keys_text);
    }
    if (!parsed.error.empty()) return script::script_error("bad key script, " + parsed.error);
    settings.keys = std::move(parsed.keys);
    settings.delays = std::move(parsed.delays);
    settings.shells = std::move(parsed.shells);
    settings.screens = std::move(parsed.screens);
    settings.version = std::move(parsed.version);
    settings.turn_screen = kronobal::shows_turn_screen;
    settings.name = options.keys_file == nullptr            ? std::string("the key script")
                    : std::string(options.keys_file) == "-" ? std::string("standard input")
                                                            : start::quote_file_name(options.keys_file);
    if (parsed.start_time && !options.time_given) settings.start_time = *parsed.start_time;
    pc::edition = options.edition.value_or(parsed.edition.value_or(pc::Edition::czech));

    script::StandardOutput out;
    const bool json = options.json;
    script::ScriptHost host(std::move(settings), [json, &out](const script::Snapshot& snapshot) {
        out.write(json ? script::json_snapshot(snapshot) : script::text_snapshot(snapshot));
    });
    const int status = script::run_scripted(host, kronobal::run_game);
    const int finished = out.finish(status);
    if (!host.parting().empty()) std::cerr << "kronobal-script: " << host.parting() << "\n";
    if (options.picture != nullptr) {
        const std::string error = script::write_picture(picture_path, pc::machine().screen);
        if (!error.empty()) {
            std::cerr << "kronobal-script: " << start::quote_file_name(options.picture) << ": " << error << "\n";
            return 1;
        }
    }
    return finished;
}

// kronobal-script: the unchanged game with no screen, for tests and for replays.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>

#include "game/turn_loop.h"
#include "hosts/record/key_script.h"
#include "hosts/record/script_input.h"
#include "hosts/script/picture.h"
#include "hosts/script/script_host.h"
#include "hosts/script/snapshot.h"
#include "hosts/script/standard_output.h"
#include "hosts/start/command_line.h"
#include "hosts/start/data_folder.h"
#include "pc/machine.h"

namespace {

constexpr int EXIT_USAGE = 64;  // a bad command line, or a script that cannot be read or understood

const char usage[] =
    "usage: kronobal-script [--time SECONDS] [--patience MS] [--every-key] [--json] [--picture PNG]\n"
    "                       [-f FILE | KEYS]\n"
    "       kronobal-script --help | --version\n"
    "Plays Kronobal with the keys given (or read from FILE, '-' for standard input) and prints\n"
    "the final screen, or with --every-key the screen each time the game waits for a key.\n"
    "--picture also saves the final screen as the VGA shows it, a 720x400 PNG.\n"
    "A game recorded with kronobal --record FILE replays with -f FILE (its <time=S> is the\n"
    "--time when none is given).\n";

int script_error(const std::string& message) {
    std::cerr << "kronobal-script: " << message << "\n";
    return EXIT_USAGE;
}

int usage_error(const std::string& message) {
    std::cerr << "kronobal-script: " << message << "\n" << usage;
    return EXIT_USAGE;
}

// Decimal digits only: no sign, no space, no base prefix.
bool parse_number(const char* text, long long max, long long& out) {
    if (*text == 0 || std::strspn(text, "0123456789") != std::strlen(text)) return false;
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    if (errno != 0 || value > max) return false;
    out = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    script::ScriptSettings settings;
    settings.start_time = static_cast<long long>(std::time(nullptr));
    bool json = false;
    const char* picture = nullptr;
    std::string keys_text;
    const char* keys_file = nullptr;
    bool have_keys = false;
    bool time_given = false;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        long long number = 0;
        if (arg == "--help" || arg == "-h") {
            script::StandardOutput out;
            out.write(usage);
            return out.finish(0);
        } else if (arg == "--version") {
            script::StandardOutput out;
            out.write(start::version_line("kronobal-script") + "\n");
            return out.finish(0);
        } else if (arg == "--time") {
            const char* text = value();
            if (text == nullptr || !parse_number(text, 253402300799LL, number))
                return usage_error("--time takes calendar seconds since 1970");
            settings.start_time = number;
            time_given = true;
        } else if (arg == "--patience") {
            const char* text = value();
            if (text == nullptr || !parse_number(text, 86400000, number))
                return usage_error("--patience takes milliseconds, 0 to 86400000");
            settings.patience_ms = static_cast<int>(number);
        } else if (arg == "--every-key") {
            settings.every_key = true;
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--picture") {
            picture = value();
            if (picture == nullptr) return usage_error("--picture takes a file name");
        } else if (arg == "-f") {
            const char* path = value();
            if (path == nullptr) return usage_error("-f takes a file name ('-' for standard input)");
            if (have_keys) return usage_error("give the keys once: -f FILE or KEYS");
            keys_file = path;
            have_keys = true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            return usage_error("unknown option " + script::quote_for_message(arg));
        } else {
            if (have_keys) return usage_error("give the keys once: -f FILE or KEYS");
            keys_text = arg;
            have_keys = true;
        }
    }

    // Installed, the game runs in its data folder; the files named are the player's.
    const std::string player = start::player_directory();
    const bool moved = start::enter_data_folder(player);
    auto players_file = [&](const char* path) {
        if (path == nullptr) return std::string();
        return moved ? start::seen_from(player, path) : std::string(path);
    };
    const std::string keys_path = players_file(keys_file);
    const std::string picture_path = players_file(picture);

    script::KeyScript parsed;
    if (keys_file != nullptr) {
        script::ScriptRead read = script::read_key_script_file(keys_path);
        if (!read.read_error.empty()) return script_error(read.read_error);
        parsed = std::move(read.script);
    } else {
        parsed = script::parse_key_script(keys_text);
    }
    if (!parsed.error.empty()) return script_error("bad key script, " + parsed.error);
    settings.keys = std::move(parsed.keys);
    settings.delays = std::move(parsed.delays);
    if (parsed.start_time && !time_given) settings.start_time = *parsed.start_time;

    script::StandardOutput out;
    script::ScriptHost host(std::move(settings), [json, &out](const script::Snapshot& snapshot) {
        out.write(json ? script::json_snapshot(snapshot) : script::text_snapshot(snapshot));
    });
    const int status = script::run_scripted(host, kronobal::run_game);
    const int finished = out.finish(status);
    if (picture != nullptr) {
        const std::string error = script::write_picture(picture_path, pc::machine().screen);
        if (!error.empty()) {
            std::cerr << "kronobal-script: " << picture << ": " << error << "\n";
            return 1;
        }
    }
    return finished;
}

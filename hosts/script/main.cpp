// kronobal-script: the unchanged game with no screen, for tests and for replays.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "game/turn_loop.h"
#include "hosts/script/key_script.h"
#include "hosts/script/picture.h"
#include "hosts/script/script_host.h"
#include "hosts/script/snapshot.h"
#include "pc/machine.h"

namespace {

constexpr int EXIT_USAGE = 64;

const char usage[] =
    "usage: kronobal-script [--time SECONDS] [--patience MS] [--every-key] [--json] [--picture PNG]\n"
    "                       [-f FILE | KEYS]\n"
    "Plays Kronobal with the keys given (or read from FILE, '-' for standard input) and prints\n"
    "the final screen, or with --every-key the screen each time the game waits for a key.\n"
    "--picture also saves the final screen as the VGA shows it, a 720x400 PNG.\n";

int usage_error(const std::string& message) {
    std::cerr << "kronobal-script: " << message << "\n" << usage;
    return EXIT_USAGE;
}

bool parse_number(const char* text, long long min, long long max, long long& out) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != 0 || value < min || value > max) return false;
    out = value;
    return true;
}

bool read_all(const std::string& path, std::string& out) {
    if (path == "-") {
        out.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return !std::cin.bad();
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream text;
    text << file.rdbuf();
    out = text.str();
    return !file.bad();
}

}  // namespace

int main(int argc, char** argv) {
    script::ScriptSettings settings;
    settings.start_time = static_cast<long long>(std::time(nullptr));
    bool json = false;
    const char* picture = nullptr;
    std::string keys_text;
    bool have_keys = false;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        long long number = 0;
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        } else if (arg == "--time") {
            const char* text = value();
            if (text == nullptr || !parse_number(text, 0, 253402300799LL, number))
                return usage_error("--time takes calendar seconds since 1970");
            settings.start_time = number;
        } else if (arg == "--patience") {
            const char* text = value();
            if (text == nullptr || !parse_number(text, 0, 86400000, number))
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
            if (!read_all(path, keys_text))
                return usage_error(std::string("cannot read ") + path + ": " + std::strerror(errno));
            have_keys = true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            return usage_error("unknown option " + arg);
        } else {
            if (have_keys) return usage_error("give the keys once: -f FILE or KEYS");
            keys_text = arg;
            have_keys = true;
        }
    }

    script::KeyScript parsed = script::parse_key_script(keys_text);
    if (!parsed.error.empty()) return usage_error("bad key script, " + parsed.error);
    settings.keys = std::move(parsed.keys);

    script::ScriptHost host(std::move(settings), [json](const script::Snapshot& snapshot) {
        const std::string out = json ? script::json_snapshot(snapshot) : script::text_snapshot(snapshot);
        std::fwrite(out.data(), 1, out.size(), stdout);
    });
    const int status = script::run_scripted(host, kronobal::run_game);
    std::fflush(stdout);
    if (picture != nullptr) {
        const std::string error = script::write_picture(picture, pc::machine().screen);
        if (!error.empty()) {
            std::cerr << "kronobal-script: " << picture << ": " << error << "\n";
            return 1;
        }
    }
    return status;
}

/*
 * Turns the arguments into a ScriptOptions in one pass from left to right. Help, version or an
 * error ends the pass at once and sets exit_status, so a caller must look at that before using the
 * rest. An option with a value takes the next argument whatever it looks like, and a repeated one
 * replaces the earlier value, but the keys may be given only once. The key and picture files are
 * not opened here; their names stay pointers into argv.
 */
#include "hosts/script/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "hosts/script/standard_output.h"
#include "hosts/start/command_line.h"
#include "hosts/start/quoting.h"

namespace script {

const char USAGE[] =
    "usage: kronobal-script [OPTION]... [-f FILE | KEYS]\n"
    "       kronobal-script --help | --version\n"
    "Plays Kronobal with the keys given and prints the final screen as text.\n"
    "  -f FILE         the keys from FILE, '-' for standard input\n"
    "  --language L    play in English (en) or in Czech (cs, the default)\n"
    "  --time SECONDS  the calendar time at the start: the watch and the chances\n"
    "  --patience MS   game time a key test waits before the next key is pressed\n"
    "  --every-key     the screen at each wait for a key, not just the last one\n"
    "  --json          each screen as one line of JSON, with its colours and cursor\n"
    "  --picture PNG   also save the final screen as the VGA shows it, 720x400\n"
    "  --help          show this help\n"
    "  --version       show the version\n"
    "A game recorded with kronobal --record FILE replays with -f FILE, its <time=S>\n"
    "as the --time and its <language=L> as the --language when none is given.\n"
    "The manual: man 6 kronobal.\n";

namespace {

// Decimal digits only: no sign, no space, no base prefix.
bool parse_number(const char* text, long long max, long long& out) {
    // The leading run of digits must be the whole text, which refuses "-5", " 5" and "0x10". Empty
    // text needs its own test, since its run and its length are both 0.
    if (*text == 0 || std::strspn(text, "0123456789") != std::strlen(text)) return false;
    // strtoll tells of an overflow through errno and does not clear it on success, so an old error
    // would refuse a good number.
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    if (errno != 0 || value > max) return false;
    out = value;
    return true;
}

}  // namespace

int script_error(const std::string& message) {
    std::cerr << "kronobal-script: " << message << "\n";
    return start::EXIT_USAGE;
}

ScriptOptions read_command_line(int argc, char** argv, long long now) {
    ScriptOptions options;
    options.settings.start_time = now;
    // Returns a copy of the options as they stand: what earlier arguments set is still there
    // beside the exit status.
    auto refuse = [&](const std::string& message) {
        std::cerr << "kronobal-script: " << message << " (see kronobal-script --help)\n";
        options.exit_status = start::EXIT_USAGE;
        return options;
    };
    auto print = [&](const std::string& text) {
        StandardOutput out;
        out.write(text);
        options.exit_status = out.finish(0);
        return options;
    };
    bool have_keys = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i past the value so that the loop does not read it as an option; at the end of
        // argv it gives null and leaves i alone. In "-f --json" the file name is "--json".
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        long long number = 0;
        if (arg == "--help" || arg == "-h") {
            return print(USAGE);
        } else if (arg == "--version") {
            return print(start::version_line("kronobal-script") + "\n");
        } else if (arg == "--time") {
            const char* text = value();
            if (text == nullptr || !parse_number(text, 253402300799LL, number))
                return refuse("--time takes calendar seconds since 1970");
            options.settings.start_time = number;
            // start_time already holds `now`, so its value alone could not tell whether --time was
            // given.
            options.time_given = true;
        } else if (arg == "--language") {
            const char* code = value();
            if (code == nullptr) return refuse("--language takes en or cs");
            // Only a starting value: options.edition is set after the code is accepted, and stays
            // empty without --language.
            pc::Edition edition = pc::Edition::czech;
            std::string why;
            if (!start::read_language(code, edition, why)) return refuse(why);
            options.edition = edition;
        } else if (arg == "--patience") {
            const char* text = value();
            if (text == nullptr || !parse_number(text, 86400000, number))
                return refuse("--patience takes milliseconds, 0 to 86400000");
            // The bound of 86400000 fits an int, so the cast loses nothing.
            options.settings.patience_ms = static_cast<int>(number);
        } else if (arg == "--every-key") {
            options.settings.every_key = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--picture") {
            options.picture = value();
            if (options.picture == nullptr) return refuse("--picture takes a file name");
        } else if (arg == "-f") {
            const char* path = value();
            if (path == nullptr) return refuse("-f takes a file name ('-' for standard input)");
            if (have_keys) return refuse("give the keys once: -f FILE or KEYS");
            options.keys_file = path;
            have_keys = true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            return refuse("unknown option " + start::quote_for_message(arg));
        } else {
            if (have_keys) return refuse("give the keys once: -f FILE or KEYS");
            options.keys_text = arg;
            have_keys = true;
        }
    }
    // Giving no keys is not an error here: keys_file is null and keys_text empty, just as after an
    // empty KEYS argument.
    return options;
}

}  // namespace script

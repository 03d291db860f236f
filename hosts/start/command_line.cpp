#include "hosts/start/command_line.h"

#include <cstdio>
#include <cstring>

#include "hosts/start/quoting.h"

namespace start {

std::string version_line(const char* name) { return std::string(name) + " " + KRONOBAL_VERSION; }

bool read_language(const std::string& code, pc::Edition& edition, std::string& why) {
    if (const std::optional<pc::Edition> known = pc::edition_from_code(code)) {
        edition = *known;
        return true;
    }
    why = "--language takes en (English) or cs (Czech), not '" + quote_for_message(code) + "'";
    return false;
}

Options read_command_line(const Program& program, int argc, char** argv) {
    Options options;
    auto refuse = [&](const std::string& message) {
        std::fprintf(stderr, "%s: %s (see %s --help)\n", program.name, message.c_str(), program.name);
        options.exit_status = EXIT_USAGE;
        return options;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf(
                "usage: %s [--language en|cs] [--record FILE | --continue FILE | --no-save]\n"
                "       %*s [--no-shell]%s\n"
                "%s\n"
                "  --language L     play in English (en) or in Czech (cs, the default)\n"
                "  --record FILE    write the game as it is played to FILE, a new file, as a key\n"
                "                   script; kronobal-script -f FILE replays it\n"
                "  --continue FILE  go on with the game recorded in FILE where it was left (a\n"
                "                   quit at its end taken back), recording on into FILE\n"
                "                   (without either, the game is kept in ~/.local/state/kronobal\n"
                "                   and offered to go on with at the next start)\n"
                "  --no-save        keep nothing of this game\n"
                "  --no-shell       the boss key runs no shell, for a game offered to strangers\n"
                "%s"
                "  --help           show this help\n"
                "  --version        show the version\n"
                "The manual: man 6 kronobal.\n",
                program.name, static_cast<int>(std::strlen(program.name)), "", program.plays_plain ? " [--plain]" : "",
                program.summary,
                program.plays_plain ? "  --plain          the game as plain lines of text, without escape sequences:\n"
                                      "                   for screen readers, braille, serial lines, editors\n"
                                    : "");
            options.exit_status = 0;
            return options;
        }
        if (arg == "--version") {
            std::printf("%s\n", version_line(program.name).c_str());
            options.exit_status = 0;
            return options;
        }
        if (arg == "--plain" && program.plays_plain) {
            options.plain = true;
            continue;
        }
        if (arg == "--record") {
            if (i + 1 >= argc || argv[i + 1][0] == 0) return refuse("--record takes a file name");
            if (!options.record_path.empty()) return refuse("--record given twice");
            options.record_path = argv[++i];
            continue;
        }
        if (arg == "--continue") {
            if (i + 1 >= argc || argv[i + 1][0] == 0) return refuse("--continue takes a file name");
            if (!options.continue_path.empty()) return refuse("--continue given twice");
            options.continue_path = argv[++i];
            continue;
        }
        if (arg == "--language") {
            if (i + 1 >= argc) return refuse("--language takes en or cs");
            if (options.edition) return refuse("--language given twice");
            pc::Edition edition = pc::Edition::czech;
            std::string why;
            if (!read_language(argv[++i], edition, why)) return refuse(why);
            options.edition = edition;
            continue;
        }
        if (arg == "--no-save") {
            options.no_save = true;
            continue;
        }
        if (arg == "--no-shell") {
            options.no_shell = true;
            continue;
        }
        return refuse("unknown argument '" + quote_for_message(arg) + "'");
    }
    // A continued game is recorded on into the file it came from.
    if (!options.record_path.empty() && !options.continue_path.empty())
        return refuse("--record and --continue cannot go together");
    // The recording says which language its game is in.
    if (options.edition && !options.continue_path.empty())
        return refuse("--language and --continue cannot go together: a game goes on in its own language");
    return options;
}

}  // namespace start

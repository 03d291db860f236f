#include "hosts/start/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "hosts/shell/shell.h"

namespace start {

namespace {

constexpr const char* DATA_BESIDE_PROGRAM = "/../share/games/kronobal";
constexpr const char* FONT_FILE = "zodid.fnt";

bool is_regular_file(const std::string& path) {
    struct stat file = {};
    return stat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode);
}

}  // namespace

std::optional<std::string> data_folder_of(const std::string& program) {
    const std::string::size_type slash = program.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    const std::string folder = program.substr(0, slash) + DATA_BESIDE_PROGRAM;
    if (!is_regular_file(folder + "/" + FONT_FILE)) return std::nullopt;
    return folder;
}

std::optional<std::string> installed_data_folder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return std::nullopt;
    return data_folder_of(std::string(path, static_cast<std::size_t>(length)));
}

std::string seen_from(const std::string& directory, const std::string& path) {
    if (directory.empty() || path.empty() || path[0] == '/' || path == "-") return path;
    return directory + (directory.back() == '/' ? "" : "/") + path;
}

std::string player_directory() {
    char path[PATH_MAX];
    return getcwd(path, sizeof path) != nullptr ? std::string(path) : std::string();
}

bool enter_data_folder(const std::string& player_directory) {
    if (player_directory.empty()) return false;
    const std::optional<std::string> folder = installed_data_folder();
    return folder && chdir(folder->c_str()) == 0;
}

Options launch(const Program& program, int argc, char** argv) {
    Options options = read_command_line(program, argc, argv);
    if (options.exit_status) return options;
    if (options.no_shell) shell::forbid();
    pc::edition = options.edition.value_or(pc::Edition::czech);
    const std::string player = player_directory();
    if (enter_data_folder(player)) {
        shell::set_start_directory(player);
        options.record_path = seen_from(player, options.record_path);
        options.continue_path = seen_from(player, options.continue_path);
    }
    return options;
}

}  // namespace start

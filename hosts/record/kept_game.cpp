#include "hosts/record/kept_game.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "hosts/record/file_lock.h"
#include "hosts/record/recording_host.h"
#include "hosts/start/quoting.h"

namespace record {

namespace {

bool absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// Makes `path` and every folder above it that is missing, each with mode 0700 (less the
// umask), as the XDG base directory rules ask of a state folder. Empty, or why not.
std::string make_folders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return "cannot make " + start::quote_file_name(folder) + ": " + std::strerror(errno);
        if (slash == std::string::npos) return "";
    }
}

}  // namespace

std::string kept_game_folder(const char* xdg_state_home, const char* home, std::string& why) {
    if (absolute(xdg_state_home)) return std::string(xdg_state_home) + "/kronobal";
    if (absolute(home)) return std::string(home) + "/.local/state/kronobal";
    why = xdg_state_home != nullptr && xdg_state_home[0] != 0
              ? "XDG_STATE_HOME is not an absolute path, and HOME is none either"
              : "neither XDG_STATE_HOME nor HOME names a folder";
    return "";
}

std::string kept_game_folder(std::string& why) {
    return kept_game_folder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"), why);
}

KeptFolder::KeptFolder(std::string path) : path_(std::move(path)) {
    struct stat info = {};
    if (lstat(path_.c_str(), &info) == 0 || errno != ENOENT) open_folder();
}

void KeptFolder::open_folder() {
    // The folder itself is never a symbolic link: what the game writes stays in it.
    const int fd = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info = {};
    if (fd < 0 || fstat(fd, &info) != 0) {
        why_not_ = "cannot open " + start::quote_file_name(path_) + ": " + std::strerror(errno);
        if (fd >= 0) close(fd);
        return;
    }
    if (info.st_uid != geteuid()) {
        why_not_ = start::quote_file_name(path_) + " belongs to someone else";
        close(fd);
        return;
    }
    if (!take_lock(fd)) {
        why_not_ = "another game is being kept in " + start::quote_file_name(path_);
        close(fd);
        return;
    }
    fd_ = fd;
}

KeptFolder::~KeptFolder() {
    if (fd_ >= 0) close(fd_);
}

bool KeptFolder::has_kept_game() const {
    struct stat info = {};
    return fd_ >= 0 && fstatat(fd_, KEPT_GAME, &info, AT_SYMLINK_NOFOLLOW) == 0;
}

std::string KeptFolder::set_aside() const {
    if (renameat(fd_, KEPT_GAME, fd_, KEPT_GAME_BEFORE) == 0) return "";
    return std::strerror(errno);
}

void KeptFolder::forget() const {
    if (fd_ >= 0) unlinkat(fd_, KEPT_GAME, 0);
}

int KeptFolder::start_new(std::string& error) {
    if (fd_ < 0 && why_not_.empty()) {
        why_not_ = make_folders(path_);
        if (why_not_.empty()) open_folder();
    }
    if (fd_ < 0) {
        error = why_not_;
        return -1;
    }
    return create_record_file_at(fd_, KEPT_GAME, 0600, error);
}

}  // namespace record

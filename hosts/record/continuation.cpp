#include "hosts/record/continuation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "hosts/record/file_lock.h"
#include "hosts/record/recording_host.h"
#include "hosts/record/replaying_host.h"
#include "hosts/record/script_input.h"
#include "hosts/start/quoting.h"
#include "pc/edition.h"
#include "pc/machine.h"

namespace record {

namespace {

struct Refusal {
    int status;
    std::string why;
};

// The whole file, through no symbolic link; empty `why` when it was read.
Refusal read_whole(int fd, std::string& text) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return {EXIT_CANT_READ, std::strerror(errno)};
    if (!S_ISREG(info.st_mode)) return {EXIT_CANT_READ, "not a file a game was recorded in"};
    if (static_cast<std::size_t>(info.st_size) > MAX_SCRIPT_BYTES)
        return {EXIT_CANT_READ, "a recording is at most 64 MB"};
    text.assign(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t got = read(fd, text.data() + done, text.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {EXIT_CANT_READ, std::strerror(errno)};
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    text.resize(done);
    return {0, ""};
}

int open_for_reading(const std::string& path, Refusal& refusal) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        refusal = {EXIT_CANT_READ, errno == ELOOP ? "it is a symbolic link (a recording is never followed through one)"
                                                  : std::strerror(errno)};
    return fd;
}

const char* const IN_USE = "another game is playing it (it is locked)";

// The same file again, to append to; never another one put in its place meanwhile. The
// lock passes from the reading descriptor to this one.
int open_for_appending(const std::string& path, int read_fd, Refusal& refusal) {
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        refusal = {EXIT_CANT_CREATE, std::strerror(errno)};
        return -1;
    }
    struct stat read_info = {};
    struct stat write_info = {};
    if (fstat(read_fd, &read_info) != 0 || fstat(fd, &write_info) != 0 || read_info.st_dev != write_info.st_dev ||
        read_info.st_ino != write_info.st_ino) {
        close(fd);
        refusal = {EXIT_CANT_READ, "it was replaced while being read"};
        return -1;
    }
    // Two descriptors of one file do not share a lock: the reading one lets go first. A
    // program that takes it up in that moment has it, and this one refuses.
    give_back_lock(read_fd);
    if (!take_lock(fd)) {
        close(fd);
        refusal = {EXIT_CANT_CREATE, IN_USE};
        return -1;
    }
    return fd;
}

// Replays the recording with no one watching. Returns how many of its keys the game took
// before it ended, or -1 when it is still waiting for the player; and where it parted from
// the recording.
long keys_taken_by_game(const KeyScript& recording, const Game& game, const std::string& name, std::string& parting) {
    // In the edition it was played in, and the program's own again after it, for the
    // question whether to go on is asked in the program's.
    const pc::Edition chosen = pc::edition;
    pc::edition = recording.edition.value_or(pc::Edition::czech);
    struct Back {
        pc::Edition edition;
        ~Back() { pc::edition = edition; }
    } back{chosen};
    game.restart();
    ReplayingHost look_ahead(recording, nullptr, -1, game.turn_screen, name);
    pc::run_machine(look_ahead, game.run);
    parting = look_ahead.parting();
    if (look_ahead.replayed()) return -1;
    return static_cast<long>(look_ahead.keys_replayed()) - pc::machine().keyboard.count;
}

}  // namespace

Continuation prepare_continuation(const std::string& path, const Game& game, LookAhead look) {
    Continuation out;
    int read_fd = -1;
    auto refuse = [&](Refusal refusal) {
        if (read_fd >= 0) close(read_fd);
        out.refusal = refusal.status;
        out.message = "cannot continue " + start::quote_file_name(path) + ": " + refusal.why;
        return std::move(out);
    };
    Refusal refusal{0, ""};
    read_fd = open_for_reading(path, refusal);
    if (read_fd < 0) return refuse(refusal);
    // Before anything is read: what another program is writing is not this one's to read.
    if (!take_lock(read_fd)) {
        out.in_use = true;
        return refuse({EXIT_CANT_CREATE, IN_USE});
    }
    std::string text;
    refusal = read_whole(read_fd, text);
    if (refusal.status != 0) return refuse(refusal);

    out.recording = parse_recording(text);
    KeyScript& recording = out.recording;
    if (!recording.error.empty()) return refuse({EXIT_NOT_A_RECORDING, "not a recording, " + recording.error});
    if (!recording.start_time) return refuse({EXIT_NOT_A_RECORDING, "not a recording: it has no <time=S> line"});
    out.file_bytes = text.size();
    out.keep_bytes = recording.whole_bytes;

    const long taken =
        look == LookAhead::replay ? keys_taken_by_game(recording, game, start::quote_file_name(path), out.parting) : -1;
    out.ended = look == LookAhead::replay && (game.won() || (taken >= 0 && taken < 2));
    if (look == LookAhead::replay && game.won())
        return refuse({EXIT_NOT_A_RECORDING, "that game was won; there is nothing left to play"});
    if (taken >= 0) {
        // The game ended with the quit question. Only a quit and its answer that are the
        // recording's last two keys are cut off: it goes on from the turn before, as if they
        // had never been pressed. Keys after a quit are never thrown away with it.
        if (taken < 2) return refuse({EXIT_NOT_A_RECORDING, "that game has ended"});
        const std::size_t keys = recording.keys.size();
        if (static_cast<std::size_t>(taken) < keys)
            return refuse({EXIT_NOT_A_RECORDING, "that game was quit at key " + std::to_string(taken - 1) + ", and " +
                                                     std::to_string(keys - static_cast<std::size_t>(taken)) +
                                                     " more keys follow its answer"});
        const KeyLine& quit_line = recording.last_key_lines[0];
        if (!quit_line.first_of_line)
            return refuse({EXIT_NOT_A_RECORDING, "not a recording as kronobal writes it: the quit shares a line"});
        const std::size_t quit = keys - 2;
        out.keep_bytes = quit_line.start;
        out.quit = true;
        recording.keys.resize(quit);
        std::erase_if(recording.delays, [quit](const KeyDelay& delay) { return delay.key_index >= quit; });
        std::erase_if(recording.shells, [quit](const ShellRun& run) { return run.key_index > quit; });
        std::erase_if(recording.screens, [quit](const ScreenCheck& check) { return check.key_index > quit; });
    }

    out.fd = open_for_appending(path, read_fd, refusal);
    if (out.fd < 0) return refuse(refusal);
    close(read_fd);
    return out;
}

std::string cut_recording(const Continuation& continuation) {
    if (continuation.keep_bytes >= continuation.file_bytes) return "";
    if (ftruncate(continuation.fd, static_cast<off_t>(continuation.keep_bytes)) != 0) return std::strerror(errno);
    return "";
}

}  // namespace record

#include "hosts/record/recording_host.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "hosts/record/file_lock.h"
#include "hosts/record/key_names.h"
#include "hosts/record/key_script.h"
#include "pc/edition.h"

namespace record {

namespace {

constexpr char FIRST_LINE[] = "# A game of Kronobal as it was played; replay it with kronobal-script -f FILE\n";

// One write() that a file-size limit (ulimit -f) fails with EFBIG, as a full disk fails one
// with ENOSPC: the SIGXFSZ it raises, whose default (and the terminal's handler) ends the
// game, is held back during the write and taken away unseen.
ssize_t write_within_size_limit(int fd, const char* bytes, std::size_t size) {
#ifdef __EMSCRIPTEN__
    return write(fd, bytes, size);
#else
    sigset_t size_signal;
    sigset_t before;
    sigemptyset(&size_signal);
    sigaddset(&size_signal, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &size_signal, &before);
    const ssize_t wrote = write(fd, bytes, size);
    const int error = errno;
    if (wrote < 0 && error == EFBIG) {
        const timespec none = {};
        while (sigtimedwait(&size_signal, nullptr, &none) == SIGXFSZ) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return wrote;
#endif
}

// Writes all of `text`; empty, or why not.
std::string write_all(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write_within_size_limit(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) return std::strerror(errno);
        if (wrote == 0) return "nothing written";
        done += static_cast<std::size_t>(wrote);
    }
    return "";
}

// The game time since the key before, as <+Nms> directives: more than one when it passes the
// longest one the reader takes (a shell that ran that long, and a key after it).
std::string delay_text(std::int64_t ms) {
    std::string out;
    for (; ms > MAX_DELAY_MS; ms -= MAX_DELAY_MS) out += "<+" + std::to_string(MAX_DELAY_MS) + "ms> ";
    return out + "<+" + std::to_string(ms) + "ms> ";
}

}  // namespace

int create_record_file(const std::string& path, std::string& error) {
    return create_record_file_at(AT_FDCWD, path, 0666, error);
}

int create_record_file_at(int folder_fd, const std::string& name, mode_t mode, std::string& error) {
    // Appending: whatever else writes to the file meanwhile, a line never lands on another.
    const int fd =
        openat(folder_fd, name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
        error = errno == EEXIST ? "it exists already (a recording never overwrites a file)" : std::strerror(errno);
        return -1;
    }
    if (!take_lock(fd)) {
        // Another program took it up in the moment since it was made: it is that one's now.
        close(fd);
        error = "another game took it up as it was made";
        return -1;
    }
    error = write_all(fd, FIRST_LINE + std::string("<version=") + program_version() +
                              ">\n<language=" + std::string(pc::edition_code(pc::edition)) + ">\n");
    if (error.empty()) return fd;
    close(fd);
    unlinkat(folder_fd, name.c_str(), 0);  // made just now, by us: O_EXCL
    return -1;
}

RecordingHost::RecordingHost(pc::Host& inner, int fd, TurnScreen turn_screen)
    : inner_(inner),
      fd_(fd),
      turn_screen_(turn_screen),
      // A clock before 1970 or past the year 9999 starts the game where the reader can take it.
      start_seconds_(std::clamp<std::int64_t>(inner.calendar_seconds(), 0, MAX_START_TIME)),
      whole_bytes_(lseek(fd, 0, SEEK_END)) {
    write_line("<time=" + std::to_string(start_seconds_) + ">\n");
}

RecordingHost::RecordingHost(pc::Host& inner, int fd, const RecordedSoFar& so_far)
    : inner_(inner),
      fd_(fd),
      turn_screen_(so_far.turn_screen),
      start_seconds_(so_far.start_seconds),
      whole_bytes_(lseek(fd, 0, SEEK_END)),
      now_ms_(so_far.now_ms),
      last_key_ms_(so_far.last_key_ms),
      last_wait_ms_(so_far.waited ? so_far.now_ms : -1) {}

RecordingHost::~RecordingHost() {
    if (fd_ >= 0) close(fd_);
}

void RecordingHost::write_line(const std::string& line) {
    if (fd_ < 0 || !error_.empty()) return;
    if (limit_bytes_ >= 0 && whole_bytes_ + static_cast<off_t>(line.size()) > limit_bytes_) {
        error_ = "it holds as much as it may (" + std::to_string(limit_bytes_) + " bytes)";
        limit_reached_ = true;
        return;
    }
    error_ = write_all(fd_, line);
    if (error_.empty()) {
        whole_bytes_ += static_cast<off_t>(line.size());
    } else if (whole_bytes_ >= 0 && ftruncate(fd_, whole_bytes_) != 0) {
        error_ += ", and the last line could not be cut off";
    }
}

void RecordingHost::wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) {
    const std::int64_t real_start = inner_.monotonic_ms();
    inner_.wait_for_input(why, timeout_ms, arrived_);
    switch (why) {
        case pc::Wait::pause: now_ms_ += std::max(timeout_ms, 0); break;
        case pc::Wait::key_read:
            now_ms_ += std::max<std::int64_t>(inner_.monotonic_ms() - real_start, 0);
            if (now_ms_ == last_wait_ms_) ++now_ms_;
            break;
        case pc::Wait::key_test:
        case pc::Wait::collect: break;
    }
    const bool new_moment = now_ms_ != last_wait_ms_;
    last_wait_ms_ = now_ms_;
    if (!new_moment) return;
    while (pc::has_key(arrived_)) {
        const pc::KeyCode key = pc::pop_key(arrived_);
        // A key the game's full buffer drops is not written: the replay's buffer drops none.
        if (!pc::push_key(keyboard, key)) continue;
        write_line(delay_text(now_ms_ - last_key_ms_) + key_text(key) + "\n");
        last_key_ms_ = now_ms_;
    }
}

void RecordingHost::screen_still(const pc::TextScreen& screen) {
    inner_.screen_still(screen);
    if (turn_screen_ != nullptr && turn_screen_(screen)) write_line(screen_check_line(screen));
}

bool RecordingHost::run_shell() {
    const std::int64_t real_start = inner_.monotonic_ms();
    const bool started = inner_.run_shell();
    if (!started) {
        write_line("<shell=failed>\n");
        return false;
    }
    // No shell runs for 31 years; were one to, its line still reads back.
    const std::int64_t ran_ms = std::clamp<std::int64_t>(inner_.monotonic_ms() - real_start, 0, MAX_DELAY_MS);
    now_ms_ += ran_ms;
    write_line("<shell=" + std::to_string(ran_ms) + "ms>\n");
    return true;
}

}  // namespace record

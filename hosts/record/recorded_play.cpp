#include "hosts/record/recorded_play.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <utility>

#include "hosts/record/recording_host.h"
#include "hosts/start/quoting.h"
#include "pc/machine.h"

namespace record {

RecordedPlay::RecordedPlay(std::string program, const std::string& record_path) : program_(std::move(program)) {
    if (record_path.empty()) return;
    std::string why;
    fd_ = create_record_file(record_path, why);
    if (fd_ < 0) {
        std::fprintf(stderr, "%s: cannot record to %s: %s\n", program_.c_str(),
                     start::quote_file_name(record_path).c_str(), why.c_str());
        refused_ = true;
        return;
    }
    created_path_ = record_path;
}

RecordedPlay::~RecordedPlay() { remove_unplayed_file(); }

void RecordedPlay::remove_unplayed_file() {
    if (fd_ < 0) return;
    // Only the file made here: not one that has since been put in its place.
    struct stat made = {};
    struct stat there = {};
    if (fstat(fd_, &made) == 0 && lstat(created_path_.c_str(), &there) == 0 && made.st_dev == there.st_dev &&
        made.st_ino == there.st_ino)
        unlink(created_path_.c_str());
    close(fd_);
    fd_ = -1;
}

int RecordedPlay::play(pc::Host& host, const std::function<int()>& game) {
    if (fd_ < 0) return pc::run_machine(host, game);
    RecordingHost recording(host, std::exchange(fd_, -1));
    const int status = pc::run_machine(recording, game);
    error_ = recording.error();
    return status;
}

void RecordedPlay::report_stop() const {
    if (!error_.empty()) std::fprintf(stderr, "%s: the recording stopped: %s\n", program_.c_str(), error_.c_str());
}

}  // namespace record

#include "hosts/record/recorded_play.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "hosts/record/recording_host.h"
#include "hosts/record/replaying_host.h"
#include "hosts/start/quoting.h"
#include "pc/machine.h"

namespace record {

RecordedPlay::RecordedPlay(std::string program, const RecordFile& file, Game game)
    : program_(std::move(program)), game_(std::move(game)) {
    if (!file.continue_path.empty()) {
        Continuation continuation = prepare_continuation(file.continue_path, game_, file.look);
        fd_ = continuation.fd;
        if (continuation.refusal != 0) {
            refuse(continuation.refusal, continuation.message);
        } else if (const std::string why = cut_recording(continuation); !why.empty()) {
            refuse(EXIT_CANT_CREATE,
                   "cannot continue " + start::quote_file_name(file.continue_path) + ": cutting its end: " + why);
        } else {
            recorded_ = std::move(continuation.recording);
            recorded_name_ = start::quote_file_name(file.continue_path);
            // Said before the game takes the screen, where the player finds it when it ends.
            if (!continuation.parting.empty())
                std::fprintf(stderr, "%s: %s\n", program_.c_str(), continuation.parting.c_str());
            parting_told_ = file.look == LookAhead::replay;
        }
        return;
    }
    if (file.record_path.empty()) return;
    std::string why;
    fd_ = create_record_file(file.record_path, why);
    if (fd_ < 0)
        refuse(EXIT_CANT_CREATE, "cannot record to " + start::quote_file_name(file.record_path) + ": " + why);
    else
        created_path_ = file.record_path;
}

RecordedPlay::~RecordedPlay() { remove_unplayed_file(); }

void RecordedPlay::remove_unplayed_file() {
    if (fd_ < 0) return;
    // Only the file made here: not one that has since been put in its place.
    struct stat made = {};
    struct stat there = {};
    if (!created_path_.empty() && fstat(fd_, &made) == 0 && lstat(created_path_.c_str(), &there) == 0 &&
        made.st_dev == there.st_dev && made.st_ino == there.st_ino)
        unlink(created_path_.c_str());
    close(fd_);
    fd_ = -1;
}

void RecordedPlay::refuse(int status, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program_.c_str(), message.c_str());
    refusal_ = status;
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

int RecordedPlay::play(pc::Host& host) {
    if (recorded_) {
        game_.restart();
        ReplayingHost replaying(*recorded_, &host, std::exchange(fd_, -1), game_.turn_screen, recorded_name_);
        const int status = pc::run_machine(replaying, game_.run);
        error_ = replaying.error();
        if (!parting_told_) parting_ = replaying.parting();
        return status;
    }
    if (fd_ < 0) return pc::run_machine(host, game_.run);
    RecordingHost recording(host, std::exchange(fd_, -1), game_.turn_screen);
    const int status = pc::run_machine(recording, game_.run);
    error_ = recording.error();
    return status;
}

void RecordedPlay::report_stop() const {
    if (!parting_.empty()) std::fprintf(stderr, "%s: %s\n", program_.c_str(), parting_.c_str());
    if (!error_.empty()) std::fprintf(stderr, "%s: the recording stopped: %s\n", program_.c_str(), error_.c_str());
}

}  // namespace record

#include "hosts/record/recorded_play.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

#include "hosts/record/recording_host.h"
#include "hosts/record/replaying_host.h"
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
                   "cannot continue " + script::quote_for_message(file.continue_path) + ": cutting its end: " + why);
        } else {
            recorded_ = std::move(continuation.recording);
        }
        return;
    }
    if (file.record_path.empty()) return;
    std::string why;
    fd_ = create_record_file(file.record_path, why);
    if (fd_ < 0) refuse(EXIT_CANT_CREATE, "cannot record to " + file.record_path + ": " + why);
}

RecordedPlay::~RecordedPlay() {
    if (fd_ >= 0) close(fd_);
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
        ReplayingHost replaying(*recorded_, &host, std::exchange(fd_, -1));
        const int status = pc::run_machine(replaying, game_.run);
        error_ = replaying.error();
        return status;
    }
    if (fd_ < 0) return pc::run_machine(host, game_.run);
    RecordingHost recording(host, std::exchange(fd_, -1));
    const int status = pc::run_machine(recording, game_.run);
    error_ = recording.error();
    return status;
}

void RecordedPlay::report_stop() const {
    if (!error_.empty()) std::fprintf(stderr, "%s: the recording stopped: %s\n", program_.c_str(), error_.c_str());
}

}  // namespace record

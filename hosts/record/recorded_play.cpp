#include "hosts/record/recorded_play.h"

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <utility>

#include "hosts/record/recording_host.h"
#include "pc/machine.h"

namespace record {

RecordedPlay::RecordedPlay(std::string program, const std::string& record_path) : program_(std::move(program)) {
    if (record_path.empty()) return;
    std::string why;
    fd_ = create_record_file(record_path, why);
    if (fd_ < 0) {
        std::fprintf(stderr, "%s: cannot record to %s: %s\n", program_.c_str(), record_path.c_str(), why.c_str());
        refused_ = true;
    }
}

RecordedPlay::~RecordedPlay() {
    if (fd_ >= 0) close(fd_);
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

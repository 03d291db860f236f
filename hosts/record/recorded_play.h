// What a host played by a person does to record a game: make the file before the game
// starts, so that a refusal comes first, play the game through a RecordingHost in front of
// its own host, and say afterwards when the recording stopped early.
#pragma once

#include <functional>
#include <string>

#include "pc/host.h"

namespace record {

class RecordedPlay {
   public:
    // `program`: the name that starts the lines on standard error. With an empty
    // `record_path` nothing is recorded. Otherwise creates that new file; when it cannot,
    // says so in one line on standard error, and refused() is true.
    RecordedPlay(std::string program, const std::string& record_path);
    ~RecordedPlay();
    RecordedPlay(const RecordedPlay&) = delete;
    RecordedPlay& operator=(const RecordedPlay&) = delete;

    bool refused() const { return refused_; }

    // Runs `game` on a freshly powered PC shown by `host`, recorded when a file was made.
    // Returns the game's exit status.
    int play(pc::Host& host, const std::function<int()>& game);

    // After the host has given the screen back: one line on standard error when writing the
    // recording failed (the game went on unrecorded).
    void report_stop() const;

   private:
    std::string program_;
    int fd_ = -1;  // the file, until play hands it to the RecordingHost
    bool refused_ = false;
    std::string error_;
};

}  // namespace record

// What a host played by a person does with a record file: make a new one, or take up a
// recorded game to go on with, before the game starts, so that a refusal comes first; play
// the game through a RecordingHost (after a ReplayingHost's replay when it goes on) in
// front of its own host; and say afterwards when the recording stopped early.
#pragma once

#include <optional>
#include <string>

#include "hosts/record/continuation.h"
#include "hosts/record/key_script.h"
#include "pc/host.h"

namespace record {

// The record file a game is played with: none, a new one, or the one it goes on with.
struct RecordFile {
    std::string record_path;    // make this new file
    std::string continue_path;  // go on with the game recorded here, into it
    LookAhead look = LookAhead::replay;
};

class RecordedPlay {
   public:
    // `program`: the name that starts the lines on standard error. Makes the new file, or
    // reads the recording and cuts a quit off its end; when that cannot be done, says why
    // in one line on standard error, and refusal() is the exit status.
    RecordedPlay(std::string program, const RecordFile& file, Game game);
    ~RecordedPlay();
    RecordedPlay(const RecordedPlay&) = delete;
    RecordedPlay& operator=(const RecordedPlay&) = delete;

    int refusal() const { return refusal_; }

    // For a program that ends before its game began (the screen could not be had): a file
    // made for it goes, as if it had never been asked for; a recording to go on with stays.
    // The destructor does it too.
    void remove_unplayed_file();

    // Runs the game on a freshly powered PC shown by `host`, recorded when there is a file.
    // Returns the game's exit status.
    int play(pc::Host& host);

    // After the host has given the screen back: one line on standard error when writing the
    // recording failed (the game went on unrecorded), and one where the replay of a game that
    // goes on parted from its recording, when that was not said before the game began.
    void report_stop() const;

   private:
    void refuse(int status, const std::string& message);

    std::string program_;
    Game game_;
    int fd_ = -1;               // the file, until play hands it on
    std::string created_path_;  // where it was made, when it was
    int refusal_ = 0;
    std::optional<KeyScript> recorded_;  // the keys replayed first, when the game goes on
    std::string recorded_name_;          // how messages name it
    bool parting_told_ = false;          // the look ahead has said where it parts
    std::string error_;
    std::string parting_;
};

}  // namespace record

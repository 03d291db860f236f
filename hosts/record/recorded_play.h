// What a host played by a person does with a record file: make a new one, take up a
// recorded game to go on with, or keep the game without asking in the player's state folder
// (hosts/record/kept_game.h), before the game starts, so that a refusal comes first; play
// the game through a RecordingHost (after a ReplayingHost's replay when it goes on) in
// front of its own host; and say afterwards when the recording stopped early or the game
// was not kept.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hosts/record/continuation.h"
#include "hosts/record/kept_game.h"
#include "pc/host.h"

namespace record {

// The record file a game is played with: none, a new one, the one it goes on with, or the
// kept game.
struct RecordFile {
    std::string record_path;    // make this new file
    std::string continue_path;  // go on with the game recorded here, into it
    LookAhead look = LookAhead::replay;
    bool keep = false;  // with neither path: keep the game in the state folder
};

class RecordedPlay {
   public:
    // `program`: the name that starts the lines on standard error. Makes the new file, or
    // reads the recording to go on with; when that cannot be done, says why in one line on
    // standard error, and refusal() is the exit status. A kept game is looked at here (and
    // its folder locked), but nothing is written before play.
    RecordedPlay(std::string program, const RecordFile& file, Game game);
    ~RecordedPlay();
    RecordedPlay(const RecordedPlay&) = delete;
    RecordedPlay& operator=(const RecordedPlay&) = delete;

    int refusal() const { return refusal_; }

    // For a program that ends before its game began (the screen could not be had): a file
    // made for it goes, as if it had never been asked for; a recording to go on with stays
    // as it was. The destructor does it too.
    void remove_unplayed_file();

    // Runs the game on a freshly powered PC shown by `host`, recorded when there is a file:
    // a quit at the end of a recording to go on with is cut off now, and a kept game that
    // was neither won nor quit is first offered to go on with (ask_to_go_on). Returns the
    // game's exit status.
    int play(pc::Host& host);

    // After the host has given the screen back: one line on standard error for each thing
    // the player should know: where the replay of a game that goes on parted from its
    // recording (when that was not said before the game began), writing the recording failed
    // or the kept game reached its limit (the game went on unrecorded), or the game was not
    // kept and why.
    void report_stop() const;

   private:
    void refuse(int status, const std::string& message);
    void take_up_kept_game();
    int play_kept(pc::Host& host);
    // The game, recorded as fd_ or continuation_ say; notes whether it ended by itself.
    int run(pc::Host& host, off_t limit_bytes);

    std::string program_;
    Game game_;
    int fd_ = -1;               // the file, until play hands it on
    std::string created_path_;  // where it was made, when it was
    int refusal_ = 0;
    std::optional<Continuation> continuation_;  // the recording to go on with
    std::string continue_path_;
    std::unique_ptr<KeptFolder> kept_;  // the state folder, locked, when the game is kept
    std::string unreadable_kept_;       // why the kept game found could not go on
    bool set_aside_ = false;            // and it was kept aside as KEPT_GAME_BEFORE
    bool ended_ = false;                // the game was won or quit, not cut short by its host
    bool limit_reached_ = false;
    bool parting_told_ = false;  // the look ahead has said where it parts
    std::string parting_;
    std::string error_;
    std::string late_refusal_;  // why play could not begin after all
    std::string not_kept_;      // why a game that would be kept was not
};

}  // namespace record

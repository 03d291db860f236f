#include "hosts/record/recorded_play.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "hosts/record/recording_host.h"
#include "hosts/record/replaying_host.h"
#include "hosts/start/quoting.h"
#include "pc/edition.h"
#include "pc/machine.h"

namespace record {

RecordedPlay::RecordedPlay(std::string program, const RecordFile& file, Game game)
    : program_(std::move(program)), game_(std::move(game)) {
    if (!file.continue_path.empty()) {
        Continuation continuation = prepare_continuation(file.continue_path, game_, file.look);
        if (continuation.refusal != 0) {
            refuse(continuation.refusal, continuation.message);
        } else {
            // Said before the game takes the screen, where the player finds it when it ends.
            if (!continuation.parting.empty())
                std::fprintf(stderr, "%s: %s\n", program_.c_str(), continuation.parting.c_str());
            parting_told_ = file.look == LookAhead::replay;
            continuation_ = std::move(continuation);
            continue_path_ = file.continue_path;
        }
        return;
    }
    if (file.record_path.empty()) {
        if (file.keep) take_up_kept_game();
        return;
    }
    std::string why;
    fd_ = create_record_file(file.record_path, why);
    if (fd_ < 0)
        refuse(EXIT_CANT_CREATE, "cannot record to " + start::quote_file_name(file.record_path) + ": " + why);
    else
        created_path_ = file.record_path;
}

RecordedPlay::~RecordedPlay() {
    remove_unplayed_file();
    if (continuation_ && continuation_->fd >= 0) close(continuation_->fd);
}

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

// The folder is found and locked, and the game kept there looked at (replayed unseen to see
// how it ends); whatever stands in the way leaves the game unkept, never unplayed.
void RecordedPlay::take_up_kept_game() {
    std::string why;
    const std::string folder = kept_game_folder(why);
    if (folder.empty()) {
        not_kept_ = why;
        return;
    }
    kept_ = std::make_unique<KeptFolder>(folder);
    if (!kept_->usable()) {
        not_kept_ = kept_->why_not();
        kept_.reset();
        return;
    }
    if (!kept_->has_kept_game()) return;
    Continuation found = prepare_continuation(kept_->kept_game_path(), game_);
    if (found.refusal == 0 && found.quit) {
        // Quit, and left there by a program that ended before it could forget it.
        close(found.fd);
    } else if (found.refusal == 0) {
        continuation_ = std::move(found);
        continue_path_ = kept_->kept_game_path();
    } else if (found.in_use) {
        not_kept_ = found.message;
        kept_.reset();
    } else if (!found.ended) {
        unreadable_kept_ = found.message;
    }
}

int RecordedPlay::run(pc::Host& host, off_t limit_bytes) {
    ended_ = false;
    // The world as at program start, whatever a look ahead at a recording left in it.
    if (game_.restart) game_.restart();
    const auto game = [this] {
        const int status = game_.run();
        ended_ = true;
        return status;
    };
    if (continuation_) {
        // The one change ever made to what the file holds, once the game is to be played.
        const std::string why = cut_recording(*continuation_);
        const int fd = std::exchange(continuation_->fd, -1);
        if (!why.empty()) {
            close(fd);
            late_refusal_ = "cannot continue " + start::quote_file_name(continue_path_) + ": cutting its end: " + why;
            return refusal_ = EXIT_CANT_CREATE;
        }
        // A game goes on in the edition it was played in; a recording that says none is Czech.
        pc::edition = continuation_->recording.edition.value_or(pc::Edition::czech);
        ReplayingHost replaying(continuation_->recording, &host, fd, game_.turn_screen,
                                start::quote_file_name(continue_path_));
        replaying.limit_to(limit_bytes);
        const int status = pc::run_machine(replaying, game);
        error_ = replaying.error();
        limit_reached_ = replaying.limit_reached();
        if (!parting_told_) parting_ = replaying.parting();
        return status;
    }
    if (fd_ < 0) return pc::run_machine(host, game);
    RecordingHost recording(host, std::exchange(fd_, -1), game_.turn_screen);
    recording.limit_to(limit_bytes);
    const int status = pc::run_machine(recording, game);
    error_ = recording.error();
    limit_reached_ = recording.limit_reached();
    return status;
}

int RecordedPlay::play(pc::Host& host) {
    if (!kept_) return run(host, -1);
    return play_kept(host);
}

int RecordedPlay::play_kept(pc::Host& host) {
    if (continuation_) {
        const Asked asked = ask_to_go_on(host, game_.question);
        if (asked.answer == Answer::none) return asked.exit_status;
        if (asked.answer == Answer::go_on) {
            const int status = run(host, KEPT_GAME_MAX_BYTES);
            if (ended_) kept_->forget();
            return status;
        }
        close(std::exchange(continuation_->fd, -1));
        continuation_.reset();
        if (const std::string why = kept_->set_aside(); !why.empty()) {
            not_kept_ = "the kept game could not be set aside: " + why;
            kept_.reset();
            return run(host, -1);
        }
    } else if (kept_->has_kept_game()) {
        // Won or quit, and left there by a game that ended before it could say so: it goes.
        // One that cannot go on at all is kept aside, for the player to look at.
        if (!unreadable_kept_.empty() && kept_->set_aside().empty()) {
            set_aside_ = true;
        } else {
            kept_->forget();
        }
    }
    std::string why;
    fd_ = kept_->start_new(why);
    if (fd_ < 0) {
        not_kept_ = "cannot keep it in " + start::quote_file_name(kept_->path()) + ": " + why;
        kept_.reset();
        return run(host, -1);
    }
    const int status = run(host, KEPT_GAME_MAX_BYTES);
    if (ended_) kept_->forget();
    return status;
}

void RecordedPlay::report_stop() const {
    const char* name = program_.c_str();
    if (!parting_.empty()) std::fprintf(stderr, "%s: %s\n", name, parting_.c_str());
    if (!late_refusal_.empty()) std::fprintf(stderr, "%s: %s\n", name, late_refusal_.c_str());
    if (!unreadable_kept_.empty())
        std::fprintf(stderr, "%s: the kept game could not go on (%s), so a new one began%s\n", name,
                     unreadable_kept_.c_str(), set_aside_ ? "; the old one is now game.keys.old" : "");
    if (kept_) {
        // A game won or quit is no longer kept: how far it was kept does not matter then.
        if (!ended_ && limit_reached_)
            std::fprintf(stderr, "%s: the kept game reached 1 MB and stopped growing: it goes on from there\n", name);
        else if (!ended_ && !error_.empty())
            std::fprintf(stderr, "%s: keeping the game stopped: %s\n", name, error_.c_str());
    } else if (!error_.empty())
        std::fprintf(stderr, "%s: the recording stopped: %s\n", name, error_.c_str());
    if (!not_kept_.empty()) std::fprintf(stderr, "%s: this game was not kept: %s\n", name, not_kept_.c_str());
}

}  // namespace record

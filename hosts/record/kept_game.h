// The game kept without asking: kronobal and kronobal-vga record the game being played into
// one file of the player's own, game.keys in the game's state folder, so that a game left
// in a closed terminal or window goes on at the next start. One program at a time keeps it:
// the folder is locked while a game is kept there, and a second program plays unkept.
#pragma once

#include <sys/types.h>

#include <string>

namespace record {

inline constexpr const char* KEPT_GAME = "game.keys";
inline constexpr const char* KEPT_GAME_BEFORE = "game.keys.old";  // a game the player chose not to go on with
// A kept game grows to this and no further (its keys go on unkept): about 100,000 keys.
inline constexpr off_t KEPT_GAME_MAX_BYTES = off_t{1} << 20;

// The state folder: $XDG_STATE_HOME/kronobal, or $HOME/.local/state/kronobal where
// XDG_STATE_HOME is unset or empty. A relative path is no path (the XDG base directory
// rule): a relative XDG_STATE_HOME counts as unset, and with no absolute HOME either the
// answer is empty and `why` says so.
std::string kept_game_folder(const char* xdg_state_home, const char* home, std::string& why);

// The same from this process's environment.
std::string kept_game_folder(std::string& why);

// The state folder, open and locked for as long as this lives. It is made (mode 0700, the
// folders above it too, as the XDG rules ask) only when a game is first kept there: a
// program that never starts its game writes nothing.
class KeptFolder {
   public:
    // Opens and locks the folder when it is there.
    explicit KeptFolder(std::string path);
    ~KeptFolder();
    KeptFolder(const KeptFolder&) = delete;
    KeptFolder& operator=(const KeptFolder&) = delete;

    // Whether this program keeps its game there (the folder is open and locked, or not yet
    // made); else why not, in words for the player.
    bool usable() const { return why_not_.empty(); }
    const std::string& why_not() const { return why_not_; }
    const std::string& path() const { return path_; }
    std::string kept_game_path() const { return path_ + "/" + KEPT_GAME; }

    // Whether a kept game is there (a file or anything else by its name).
    bool has_kept_game() const;
    // Keeps the kept game once more as KEPT_GAME_BEFORE, in place of the one kept so
    // before. Empty, or why not.
    std::string set_aside() const;
    // Removes the kept game: it was won or quit.
    void forget() const;
    // Makes a new kept game (mode 0600), open for appending and locked, its first line
    // written, the folder first when it is not there yet; -1 and why in `error` when it
    // cannot be.
    int start_new(std::string& error);

   private:
    void open_folder();

    std::string path_;
    int fd_ = -1;
    std::string why_not_;
};

}  // namespace record

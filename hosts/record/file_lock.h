// One program at a time plays a recording: the one that writes it (--record), goes on with
// it (--continue) or keeps it (the kept game) holds an advisory lock on it for as long as it
// plays, so that a second one refuses it instead of mixing its keys into the same file.
#pragma once

namespace record {

// Takes the lock of the file or folder open at `fd` without waiting (flock, exclusive). It
// is held by the open file, whichever descriptor of it stays open, and goes when the last
// one closes. False only when another program holds it: a file system that keeps no locks
// is played as if it had been taken.
bool take_lock(int fd);

// Gives the lock back.
void give_back_lock(int fd);

}  // namespace record

#include "hosts/record/file_lock.h"

#include <sys/file.h>

#include <cerrno>

namespace record {

bool take_lock(int fd) {
    int taken = 0;
    do {
        taken = flock(fd, LOCK_EX | LOCK_NB);
    } while (taken != 0 && errno == EINTR);
    return taken == 0 || errno != EWOULDBLOCK;
}

void give_back_lock(int fd) { flock(fd, LOCK_UN); }

}  // namespace record

#include "hosts/shell/shell.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace shell {

namespace {

// The interpreter stopped (Ctrl-Z in a shell without job control stops us both): stop
// with it, and wake it when we are continued.
void stop_along_with(pid_t child) {
    stop_process();
    kill(child, SIGCONT);
}

// The game steps aside from the keyboard's signals while the interpreter runs, as
// system() does.
struct KeyboardSignalsIgnored {
    struct sigaction interrupt = {};
    struct sigaction quit = {};
    KeyboardSignalsIgnored() {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGINT, &ignore, &interrupt);
        sigaction(SIGQUIT, &ignore, &quit);
    }
    ~KeyboardSignalsIgnored() {
        sigaction(SIGINT, &interrupt, nullptr);
        sigaction(SIGQUIT, &quit, nullptr);
    }
    KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
    KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;
};

std::string start_directory;
bool no_programs = false;

}  // namespace

void forbid() { no_programs = true; }

bool forbidden() { return no_programs; }

void set_start_directory(const std::string& directory) { start_directory = directory; }

std::string choose_shell(const char* shell_variable) {
    struct stat file = {};
    if (shell_variable != nullptr && shell_variable[0] == '/' && stat(shell_variable, &file) == 0 &&
        S_ISREG(file.st_mode) && access(shell_variable, X_OK) == 0)
        return shell_variable;
    return "/bin/sh";
}

void stop_process() {
    struct sigaction stop = {};
    struct sigaction ours = {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, &ours);
    raise(SIGTSTP);
    // Running again: someone sent SIGCONT.
    sigaction(SIGTSTP, &ours, nullptr);
}

bool run_and_wait(const std::string& path) {
    if (no_programs) return false;
    // The child reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    const std::string::size_type slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);

    const char* directory = start_directory.empty() ? nullptr : start_directory.c_str();
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        close(report[0]);
        if (directory != nullptr && chdir(directory) != 0) {
            // The folder was removed meanwhile: the interpreter starts where the game is.
        }
        char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
        execv(path.c_str(), arguments);
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(report[1], &error, sizeof error);
        _exit(127);
    }

    KeyboardSignalsIgnored aside;
    close(report[1]);
    int error = 0;
    ssize_t got;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    const bool started = got == 0;

    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WUNTRACED);
        if (done < 0 && errno == EINTR) continue;
        if (done == child && WIFSTOPPED(status)) {
            stop_along_with(child);
            continue;
        }
        break;
    }
    return started;
}

}  // namespace shell

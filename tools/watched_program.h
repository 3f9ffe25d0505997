// What the start-up watchers (window_watch on X11, wayland_watch on Wayland)
// share: their command line, starting the program to watch, and waiting for
// it to end once it has been asked to close.
//   <watcher> [--hold MS] PROGRAM [ARGUMENTS...]
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace watch {

using Clock = std::chrono::steady_clock;

// The watcher's own name, for its messages; each watcher defines it.
extern const char* const name;

[[noreturn]] inline void fail(const char* message) {
    std::fprintf(stderr, "%s: %s\n", name, message);
    std::exit(1);
}

class WatchedProgram {
public:
    // Reads the command line and starts the program; start() is the moment
    // just before.
    WatchedProgram(int argc, char* argv[]) {
        int first = 1;
        if (argc > 2 && std::strcmp(argv[1], "--hold") == 0) {
            holdMs_ = std::atoi(argv[2]);
            first = 3;
        }
        if (first >= argc) fail("usage: [--hold MS] PROGRAM [ARGUMENTS...]");
        start_ = Clock::now();
        pid_ = fork();
        if (pid_ < 0) fail("cannot fork");
        if (pid_ == 0) {
            execvp(argv[first], argv + first);
            std::_Exit(127);
        }
    }

    pid_t pid() const { return pid_; }
    Clock::time_point start() const { return start_; }

    // Fails when the program has ended, or has shown no window within 30 s.
    void checkStillStarting() const {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) fail("the program ended before showing a window");
        if (Clock::now() - start_ > std::chrono::seconds(30)) kill("no window within 30 s");
    }

    [[noreturn]] void kill(const char* message) const {
        ::kill(pid_, SIGKILL);
        fail(message);
    }

    // Leaves the window shown for the --hold time (default 300 ms).
    void hold() const { std::this_thread::sleep_for(std::chrono::milliseconds(holdMs_)); }

    // Waits, at most 10 s, for the program to end after the close request,
    // then prints the watchers' line:
    //   <ms to window mapped> <ms to window shown> <peak resident set in KiB> <exit code>
    void finish(Clock::time_point mapped, Clock::time_point shown) const {
        int status = 0;
        rusage usage{};
        const Clock::time_point asked = Clock::now();
        while (wait4(pid_, &status, WNOHANG, &usage) != pid_) {
            if (Clock::now() - asked > std::chrono::seconds(10)) kill("the program did not close within 10 s");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const auto ms = [&](Clock::time_point t) {
            return std::chrono::duration<double, std::milli>(t - start_).count();
        };
        std::printf("%.1f %.1f %ld %d\n", ms(mapped), ms(shown), usage.ru_maxrss,
                    WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }

private:
    int holdMs_ = 300;
    pid_t pid_ = -1;
    Clock::time_point start_;
};

}  // namespace watch

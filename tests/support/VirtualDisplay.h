/*
 * Settles once per process whether windows can be opened, and publishes a display it starts itself
 * through the DISPLAY variable, where code that connects later finds it. The choice is made when
 * the shared object is first asked for, so that has to happen before a window is opened. The
 * object owns the server process it started and reaps it at exit.
 */
#pragma once
// A display for window tests: the one the environment names, or else a private Xvfb server started at the
// first request and stopped when the test program ends (the window build keeps its display connection for
// the whole run). Neither: available() is false and the tests skip.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

extern char** environ;

namespace zumzum::test {

class VirtualDisplay {
  public:
    static const VirtualDisplay& Shared() {
        static VirtualDisplay display;
        return display;
    }

    bool available() const { return m_available; }

  private:
    VirtualDisplay() {
        const char* display = getenv("DISPLAY");
        // An empty DISPLAY counts as unset.
        if (display && *display) {
            m_available = true;
            return;
        }
        // The process id spreads parallel test programs over different starting numbers: id 1234
        // gives 90 + 34 = 124, and up to 20 numbers are tried, 124 to 143.
        for (int number = 90 + getpid() % 50, tries = 0; tries < 20 && !m_available; ++number, ++tries)
            m_available = StartServer(number);
    }
    ~VirtualDisplay() {
        // The id stays 0 when the environment named the display or no server came up. Returning
        // here leaves a foreign display and its variable alone, and avoids kill(0), which would
        // signal the whole process group.
        if (m_server <= 0) return;
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
        unsetenv("DISPLAY");
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool StartServer(int number) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        // An existing socket means that the number is taken, so the caller moves on to the next
        // one.
        if (std::filesystem::exists(socket)) return false;
        const std::string name = ":" + std::to_string(number);
        char program[] = "Xvfb";
        char screen[] = "-screen", which[] = "0", size[] = "1024x1024x24", nolisten[] = "-nolisten",
             tcp[] = "tcp";
        // The argument vector needs writable char pointers, hence the local arrays and this copy.
        std::string displayName = name;
        char* argv[] = {program, displayName.data(), screen, which, size, nolisten, tcp, nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const bool spawned = posix_spawnp(&pid, program, &quiet, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&quiet);
        if (!spawned) return false;
        // Waits up to 100 times 50 ms, about 5 seconds, for the socket that shows the server is
        // up.
        for (int i = 0; i < 100; ++i) {
            if (std::filesystem::exists(socket)) {
                m_server = pid;
                setenv("DISPLAY", name.c_str(), 1);
                return true;
            }
            // The server has already exited and this call has reaped it, so there is nothing left
            // to kill.
            if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return false;
    }

    bool m_available = false;
    pid_t m_server = 0;
};

}  // namespace zumzum::test

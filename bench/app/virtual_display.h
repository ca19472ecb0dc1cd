#pragma once
// A virtual X server (Xvfb) for the benchmarks that open a window: started on first use with
// the screen size asked for, stopped when the object goes.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

extern char** environ;

class VirtualDisplay {
public:
    explicit VirtualDisplay(std::string screen = "1280x2000x24") : screen_(std::move(screen)) {}
    ~VirtualDisplay() { Stop(); }

    // ":N", or empty when Xvfb is not installed or did not start.
    const std::string& Name() {
        if (!tried_)
            Start();
        return name_;
    }

    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
    }

private:
    void Start() {
        tried_ = true;
        if (access("/usr/bin/Xvfb", X_OK) != 0)
            return;
        int ready[2];
        if (pipe(ready) != 0)
            return;
        // Xvfb picks a free display and writes its number to the pipe once it accepts clients.
        std::vector<std::string> args = {"/usr/bin/Xvfb", "-displayfd", std::to_string(ready[1]),
                                         "-screen",       "0",          screen_,
                                         "-nolisten",     "tcp"};
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        std::string number;
        char c = 0;
        while (spawned == 0 && read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        if (spawned != 0 || number.empty()) {
            Stop();
            return;
        }
        name_ = ":" + number;
    }

    std::string screen_;
    bool tried_ = false;
    pid_t pid_ = 0;
    std::string name_;
};

/*
 * Runs the game binary as a child process on one scenario and one data directory, waits for it to
 * end and turns its wait status into an Outcome. Arguments and environment are first built as
 * strings and then as null-terminated pointer arrays, the form posix_spawn takes. The pointers
 * lead into those strings, so the strings must stay unchanged until the spawn.
 */
#include "run_game.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string_view>
#include <vector>

extern char** environ;

namespace qb::test {

Outcome RunGame(const std::filesystem::path& data, const std::string& scenario, const GameRun& how) {
    constexpr std::string_view kKillVariable = "QUIBBLOX_KILL_BEFORE_WRITE=";
    const std::string script =
        (std::filesystem::path(QB_CRASH_SCENARIOS) / (scenario + ".scenario")).string();
    std::vector<std::string> args = {QB_QUIBBLOX_BINARY, "--script", script, "--data-dir", data.string()};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        // An inherited kill setting is dropped, so that only killAt decides whether this child
        // gets one.
        if (std::string_view(*e).substr(0, kKillVariable.size()) != kKillVariable)
            environment.emplace_back(*e);
    }
    environment.push_back("SDL_AUDIODRIVER=dummy");
    if (how.killAt > 0)
        environment.push_back(std::string(kKillVariable) + std::to_string(how.killAt));
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const std::string out = how.output.empty() ? "/dev/null" : how.output.string();
    const std::string err = how.output.empty() ? "/dev/null" : how.output.string() + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // posix_spawn returns its error instead of setting errno. After a failed spawn there is no
    // child, so the short circuit skips waitpid.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid)
        return Outcome::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return Outcome::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::Finished : Outcome::Failed;
}

}  // namespace qb::test

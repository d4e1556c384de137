#include "platform/posix/ProgramLauncher.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>

extern char** environ;

namespace tarnwick::posix {

namespace {

// Owns the spawn attributes and file actions so every way out releases them.
class SpawnSetup {
public:
    SpawnSetup()
    {
        ::posix_spawnattr_init(&m_attributes);
        ::posix_spawn_file_actions_init(&m_actions);
    }
    ~SpawnSetup()
    {
        ::posix_spawn_file_actions_destroy(&m_actions);
        ::posix_spawnattr_destroy(&m_attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // The started program is the user's, not ours: it gets the default signal handling and
    // an empty signal mask whatever this process set up, and a session of its own so a
    // hang-up or Ctrl+C meant for this process does not reach it.
    int detach()
    {
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        int result = ::posix_spawnattr_setsigmask(&m_attributes, &none);
        if (result == 0)
            result = ::posix_spawnattr_setsigdefault(&m_attributes, &all);
        if (result == 0)
            result = ::posix_spawnattr_setflags(
                &m_attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
        return result;
    }

    int silenceInput()
    {
        return ::posix_spawn_file_actions_addopen(
            &m_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }

    int changeFolder(const std::string& folder)
    {
        return ::posix_spawn_file_actions_addchdir_np(&m_actions, folder.c_str());
    }

    int spawn(pid_t& child, const std::string& program, char* const argv[])
    {
        return ::posix_spawn(&child, program.c_str(), &m_actions, &m_attributes, argv, environ);
    }

private:
    posix_spawnattr_t m_attributes {};
    posix_spawn_file_actions_t m_actions {};
};

} // namespace

win::HINSTANCE ProgramLauncher::start(const std::string& program, const std::string& programName,
    const std::vector<std::string>& arguments, const std::string& workingFolder)
{
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(programName.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    SpawnSetup setup;
    int result = setup.detach();
    if (result == 0)
        result = setup.silenceInput();
    if (result == 0 && !workingFolder.empty())
        result = setup.changeFolder(workingFolder);
    pid_t child = 0;
    if (result == 0)
        result = setup.spawn(child, program, argv.data());
    if (result != 0)
        return failureFor(result);

    reapInBackground(child);
    return win::SHELL_STARTED;
}

win::HINSTANCE ProgramLauncher::failureFor(int error)
{
    switch (error) {
    case ENOENT:
        return win::SE_ERR_FNF;
    case ENOTDIR:
        return win::SE_ERR_PNF;
    case EACCES:
    case EPERM:
        return win::SE_ERR_ACCESSDENIED;
    case ENOEXEC:
        return win::SE_ERR_BAD_FORMAT;
    case ENOMEM:
    case E2BIG:
        return win::SE_ERR_OOM;
    default:
        return win::SE_ERR_OUT_OF_RESOURCES;
    }
}

void ProgramLauncher::reapInBackground(pid_t child)
{
    // Waiting on this one child, rather than catching SIGCHLD, leaves every other child of
    // the process to whoever started it.
    try {
        std::thread([child] {
            int status = 0;
            while (::waitpid(child, &status, 0) == -1 && errno == EINTR) { }
        }).detach();
    } catch (const std::system_error&) {
        // Without a thread to spare the child is still running and must not be reported as
        // failed; at worst it stays a zombie until this process ends.
    }
}

} // namespace tarnwick::posix

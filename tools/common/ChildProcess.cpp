// SPDX-License-Identifier: MIT
#include "tools/common/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

extern char** environ;

namespace tools {

namespace {

// A normal exit with 3 gives 3; an end by signal 11 gives 139.
int codeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

pid_t startProcess(const std::string& program, const std::vector<std::string>& args,
                   const ChildOutput& output) {
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers refer into words, which must not grow or change until the spawn is done.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const int mode = O_WRONLY | O_CREAT | (output.append ? O_APPEND : O_TRUNC);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, output.out.c_str(), mode, 0644);
    // The actions run in the order added, so descriptor 1 is already open here. Duplicating it
    // makes both streams share one file position, so neither overwrites the other.
    if (output.err.empty())
        posix_spawn_file_actions_adddup2(&files, 1, 2);
    else
        posix_spawn_file_actions_addopen(&files, 2, output.err.c_str(), mode, 0644);
    // Added after the opens, so relative output paths start from this process's directory.
    if (!output.workingDir.empty())
        posix_spawn_file_actions_addchdir_np(&files, output.workingDir.c_str());
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : pid;
}

int waitForExit(pid_t pid, long* peakKb) {
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        // A signal caught during the wait only interrupts it, so the wait is repeated.
        if (errno != EINTR) return -1;
    }
    if (peakKb) *peakKb = usage.ru_maxrss;
    return codeOf(status);
}

int exitCodeIfEnded(pid_t pid, long* peakKb) {
    int status = 0;
    rusage usage{};
    // With WNOHANG, wait4 returns 0 while the child still runs.
    if (wait4(pid, &status, WNOHANG, &usage) != pid) return -1;
    if (peakKb) *peakKb = usage.ru_maxrss;
    return codeOf(status);
}

int runToEnd(const std::string& program, const std::vector<std::string>& args,
             const ChildOutput& output) {
    const pid_t pid = startProcess(program, args, output);
    return pid < 0 ? -1 : waitForExit(pid);
}

Memory memoryOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    Memory memory;
    // Each line is read as a name and a number, such as "VmRSS: 5120 kB". If the file cannot be
    // opened the loop never runs and both values stay 0.
    for (std::string line; std::getline(status, line);) {
        std::istringstream words(line);
        std::string name;
        long kb = 0;
        words >> name >> kb;
        if (name == "VmRSS:") memory.residentKb = kb;
        if (name == "VmHWM:") memory.peakKb = kb;
    }
    return memory;
}

}  // namespace tools

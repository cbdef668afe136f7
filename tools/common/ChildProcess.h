// SPDX-License-Identifier: MIT
#pragma once
// Starting a program as a child process with its output in files, and waiting for it: the soak
// runs, the scenario tests and the benchmarks all play the built game this way.

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace tools {

/// Where a child's output goes, and where it runs. Its input is always /dev/null.
struct ChildOutput {
    std::string out = "/dev/null";  ///< standard output
    std::string err;                ///< standard error; empty: the same file as `out`
    bool append = false;            ///< add to the files instead of starting them empty
    std::string workingDir;         ///< empty: this process's own

    /// Output and errors together in `file`, added to it with `append`.
    static ChildOutput into(std::string file, bool append = false) {
        ChildOutput output;
        output.out = std::move(file);
        output.append = append;
        return output;
    }
};

/// Starts `program` with `args`; -1 when it could not be started.
pid_t startProcess(const std::string& program, const std::vector<std::string>& args,
                   const ChildOutput& output = {});

/// Waits for the child; its exit code, or 128 + the signal that ended it (a crash or a sanitizer
/// abort shows as a code no normal exit gives); -1 when it cannot be waited for. With `peakKb`,
/// also the most resident memory it ever used, in kB.
int waitForExit(pid_t pid, long* peakKb = nullptr);

/// The exit code when the child has ended by now (reaped), or -1 while it still runs; `peakKb`
/// as for waitForExit.
int exitCodeIfEnded(pid_t pid, long* peakKb = nullptr);

/// Runs `program` with `args` to its end; the exit code as for waitForExit, -1 when it could not
/// be started.
int runToEnd(const std::string& program, const std::vector<std::string>& args,
             const ChildOutput& output = {});

/// Resident memory of a running process from /proc, in kB: now and at its peak; 0 when unknown.
struct Memory {
    long residentKb = 0;
    long peakKb = 0;
};
Memory memoryOf(pid_t pid);

}  // namespace tools

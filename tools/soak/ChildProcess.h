#pragma once
// Starting the game as a child process with its output in a log file, and ending it.

#include <sys/types.h>

#include <string>
#include <vector>

namespace soak {

/// Starts `program` with `args`, its output and errors appended to `logPath`; -1 when it could
/// not be started.
pid_t startProcess(const std::string& program, const std::vector<std::string>& args,
                   const std::string& logPath);

/// Waits for the child; its exit code, or 128 + the signal that ended it. With `peakKb`, also
/// the most resident memory it ever used, in kB.
int waitForExit(pid_t pid, long* peakKb = nullptr);

/// The exit code when the child has ended by now (reaped), or -1 while it still runs; `peakKb`
/// as for waitForExit.
int exitCodeIfEnded(pid_t pid, long* peakKb = nullptr);

/// Runs `program` with `args` to its end, its output in `outputPath`; the exit code as above.
int runToEnd(const std::string& program, const std::vector<std::string>& args,
             const std::string& outputPath);

/// Resident memory of a running process from /proc, in kB: now and at its peak; 0 when unknown.
struct Memory {
    long residentKb = 0;
    long peakKb = 0;
};
Memory memoryOf(pid_t pid);

}  // namespace soak

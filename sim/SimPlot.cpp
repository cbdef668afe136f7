// SPDX-License-Identifier: MIT
#include "sim/SimPlot.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <sstream>

namespace {

/// A gnuplot string literal: single quotes, with a quote inside doubled.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

/// Runs gnuplot without a shell, so no path or title can become a command, and hands it
/// `script` on its standard input: no script file is ever written beside the plot.
int runGnuplot(const std::string& script) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return -1;
    }
    if (child == 0) {
        dup2(pipeEnds[0], STDIN_FILENO);
        execlp("gnuplot", "gnuplot", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[0]);
    // A gnuplot that stops reading early must not kill us with SIGPIPE: its exit says what failed.
    const auto oldPipe = std::signal(SIGPIPE, SIG_IGN);
    std::size_t sent = 0;
    while (sent < script.size()) {
        const ssize_t n = write(pipeEnds[1], script.data() + sent, script.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    close(pipeEnds[1]);
    std::signal(SIGPIPE, oldPipe);
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool plotSimCsv(const std::string& csvPath, const std::string& pngPath, const std::string& title,
                long minutes, std::string& error) {
    // Hours for a play of up to three days, days beyond.
    const bool inDays = minutes > 3 * 24 * 60;
    const std::string x = inDays ? "($1/1440)" : "($1/60)";
    const std::string data = quoted(csvPath);
    // Three panels over one time axis: the days, then income and damage each on a log axis of
    // its own (they lie tens of decades apart).
    std::ostringstream script;
    script << "set terminal pngcairo size 1000,1100 font 'sans,11'\n"
           << "set output " << quoted(pngPath) << "\n"
           << "set datafile separator ','\n"
           << "set key left top\n"
           << "set grid\n"
           << "set multiplot layout 3,1 title " << quoted(title) << "\n"
           << "set xlabel " << quoted(inDays ? "game time (days)" : "game time (hours)") << "\n"
           << "set ylabel 'day'\n"
           << "set yrange [0:310]\n"
           << "best = 0\n"
           << "plot " << data << " using " << x
           << ":(best = ($2 > best ? $2 : best), best) skip 1 with steps lw 2 title 'best day', "
           << "'' using " << x << ":2 skip 1 with steps lw 1 title 'current day'\n"
           << "set yrange [*:*]\n"
           << "set logscale y\n"
           // Both curves climb to the top left: their keys go where they never are.
           << "set key right bottom\n"
           << "set format y '10^{%L}'\n"
           << "set ylabel 'coins a second'\n"
           << "plot " << data << " using " << x
           << ":($7 > 0 ? $7 : NaN) skip 1 with steps lw 2 title 'gold-box income'\n"
           << "set ylabel 'damage a hit'\n"
           << "plot " << data << " using " << x
           << ":($6 > 0 ? $6 : NaN) skip 1 with steps lw 2 lc 3 title 'hero damage'\n"
           << "unset multiplot\n";
    const int status = runGnuplot(script.str());
    if (status == 127) {
        error = "gnuplot is not installed (./yarvel setup installs it)";
        return false;
    }
    if (status != 0) {
        error = "gnuplot failed (exit " + std::to_string(status) + ") drawing " + pngPath;
        return false;
    }
    return true;
}

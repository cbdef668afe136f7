#include "sim/SimPlot.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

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

/// Runs gnuplot on `script` without a shell, so no path or title can become a command.
int runGnuplot(const std::string& script) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        execlp("gnuplot", "gnuplot", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool plotSimCsv(const std::string& csvPath, const std::string& pngPath, const std::string& title,
                long minutes, std::string& error) {
    const std::filesystem::path script =
        std::filesystem::path(pngPath).replace_extension(".gnuplot");
    // Hours for a play of up to three days, days beyond.
    const bool inDays = minutes > 3 * 24 * 60;
    const std::string x = inDays ? "($1/1440)" : "($1/60)";
    const std::string data = quoted(csvPath);
    {
        std::ofstream out(script);
        if (!out) {
            error = "cannot write " + script.string();
            return false;
        }
        // Three panels over one time axis: the days, then income and damage each on a log axis
        // of its own (they lie tens of decades apart).
        out << "set terminal pngcairo size 1000,1100 font 'sans,11'\n"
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
            << "set format y '10^{%L}'\n"
            << "set ylabel 'coins a second'\n"
            << "plot " << data << " using " << x
            << ":($7 > 0 ? $7 : NaN) skip 1 with steps lw 2 title 'gold-box income'\n"
            << "set ylabel 'damage a hit'\n"
            << "plot " << data << " using " << x
            << ":($6 > 0 ? $6 : NaN) skip 1 with steps lw 2 lc 3 title 'hero damage'\n"
            << "unset multiplot\n";
    }
    const int status = runGnuplot(script.string());
    std::filesystem::remove(script);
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

#include "sim/SimPlot.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"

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
                std::string& error) {
    const std::filesystem::path script =
        std::filesystem::path(pngPath).replace_extension(".gnuplot");
    {
        std::ostringstream out;
        out << "set terminal pngcairo size 1000,800 font 'sans,11'\n"
            << "set output " << quoted(pngPath) << "\n"
            << "set datafile separator ','\n"
            << "set key left top\n"
            << "set grid\n"
            << "set multiplot layout 2,1 title " << quoted(title) << "\n"
            << "set xlabel 'game time (hours)'\n"
            << "set ylabel 'day'\n"
            << "plot " << quoted(csvPath) << " using ($1/60):2 skip 1 with steps lw 2 title 'day'\n"
            << "set logscale y\n"
            << "set ylabel 'income (coins/s), damage (per hit)'\n"
            << "plot " << quoted(csvPath)
            << " using ($1/60):($7 > 0 ? $7 : NaN) skip 1 with steps lw 2 title 'gold-box income',"
            << " '' using ($1/60):($6 > 0 ? $6 : NaN) skip 1 with steps lw 2 title 'hero damage'\n"
            << "unset multiplot\n";
        if (!eng::writeFileAtomically(script.string(), out.str())) {
            error = "cannot write " + script.string();
            return false;
        }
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

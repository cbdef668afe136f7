// SPDX-License-Identifier: MIT
#pragma once
// One row of a simulated play: the state of the game at the end of one minute of game time.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct SimSample {
    long minute = 0;  ///< game minutes since the start, the game closed included
    int day = 1;
    int stage = 1;
    std::string coins = "0";  ///< decimal text: amounts outgrow every machine integer
    std::string cubes = "0";
    std::string damage = "0";  ///< the hero's basic damage
    std::string income = "0";  ///< gold-box coins per second
    int rebirths = 0;
    long taps = 0;  ///< taps in this minute
};

/// The CSV header line (no line end).
const char* simCsvHeader();
void writeSimCsv(std::ostream& out, const std::vector<SimSample>& samples);
/// The rows of a CSV written by writeSimCsv; nullopt with `error` set on a malformed line.
std::optional<std::vector<SimSample>> readSimCsv(std::istream& in, std::string& error);

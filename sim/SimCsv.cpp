// SPDX-License-Identifier: MIT
#include <istream>
#include <ostream>
#include <sstream>

#include "sim/SimSample.h"

const char* simCsvHeader() {
    return "minute,day,stage,coins,cubes,damage,income_per_second,rebirths,taps";
}

void writeSimCsv(std::ostream& out, const std::vector<SimSample>& samples) {
    out << simCsvHeader() << '\n';
    for (const SimSample& s : samples)
        out << s.minute << ',' << s.day << ',' << s.stage << ',' << s.coins << ',' << s.cubes << ','
            << s.damage << ',' << s.income << ',' << s.rebirths << ',' << s.taps << '\n';
}

namespace {

bool isDecimal(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool toLong(const std::string& text, long& out) {
    if (!isDecimal(text) || text.size() > 18) return false;
    out = std::stol(text);
    return true;
}

}  // namespace

std::optional<std::vector<SimSample>> readSimCsv(std::istream& in, std::string& error) {
    std::vector<SimSample> samples;
    std::string line;
    if (!std::getline(in, line) || line != simCsvHeader()) {
        error = "line 1: expected the header \"" + std::string(simCsvHeader()) + "\"";
        return std::nullopt;
    }
    for (int number = 2; std::getline(in, line); ++number) {
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        long minute = 0, day = 0, stage = 0, rebirths = 0, taps = 0;
        const bool ok = cells.size() == 9 && toLong(cells[0], minute) && toLong(cells[1], day) &&
                        toLong(cells[2], stage) && isDecimal(cells[3]) && isDecimal(cells[4]) &&
                        isDecimal(cells[5]) && isDecimal(cells[6]) && toLong(cells[7], rebirths) &&
                        toLong(cells[8], taps);
        if (!ok) {
            error = "line " + std::to_string(number) + ": expected 9 whole numbers";
            return std::nullopt;
        }
        samples.push_back({minute, static_cast<int>(day), static_cast<int>(stage), cells[3],
                           cells[4], cells[5], cells[6], static_cast<int>(rebirths), taps});
    }
    return samples;
}

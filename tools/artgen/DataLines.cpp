#include "tools/artgen/DataLines.h"

#include <fstream>
#include <stdexcept>

namespace art {

std::vector<DataLine> readDataLines(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<DataLine> lines;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        lines.push_back({number, line});
    }
    return lines;
}

}  // namespace art

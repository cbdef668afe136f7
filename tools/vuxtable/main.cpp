// SPDX-License-Identifier: MIT
// vuxtable: the data tables' packer. Sources are plain CSV text files; packed files are what the
// game reads ("Yarvel Data - Food.vux", ...), scrambled with the key of the packed file's name.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TableCheck.h"
#include "core/TableCipher.h"
#include "core/TableSource.h"
#include "engine/files/AtomicWrite.h"

namespace {

constexpr std::string_view kUsage = R"(Usage:
  vuxtable pack IN.csv OUT.vux      scramble a table source into a game data file
  vuxtable unpack IN.vux OUT.csv    turn a game data file back into its source
  vuxtable check IN.csv --table KIND
                                    check a source against the framing and the columns that
                                    the game reads; KIND is food, timebuff, drip, rental or text
  vuxtable --help                   this text

The key comes from the .vux file's name, so a packed file keeps the name it was packed under.
A source ends with one line feed, which the packed text leaves out and unpack puts back.
Faults are printed as FILE:LINE: REASON; the exit status is 1 when there is any, 2 for bad use.
)";

// Binary mode keeps every byte as it is, which scrambled data needs and which leaves line ends
// unconverted. An empty file gives an empty string; only a file that cannot be opened gives
// nullopt.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Prints every fault rather than stopping at the first, and returns true when there were none.
bool reportFaults(const std::string& path, const std::vector<TableFault>& faults) {
    for (const TableFault& fault : faults) {
        std::cerr << path << ':' << fault.line << ": " << fault.reason << '\n';
    }
    return faults.empty();
}

// The key depends on the last path component alone, so a packed file may move between folders but
// not change its name.
std::string fileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

int fail(const std::string& message) {
    std::cerr << "vuxtable: " << message << '\n';
    return 1;
}

int pack(const std::string& in, const std::string& out) {
    const std::optional<std::string> source = readFile(in);
    if (!source) return fail("cannot read " + in);
    if (!reportFaults(in, checkTableFraming(*source))) return 1;
    const std::string packed = scramble(plainFromSource(*source), tableKey(fileNameOf(out)));
    if (!eng::writeFileAtomically(out, packed, eng::FileReaders::everyone)) {
        return fail("cannot write " + out);
    }
    return 0;
}

int unpack(const std::string& in, const std::string& out) {
    const std::optional<std::string> packed = readFile(in);
    if (!packed) return fail("cannot read " + in);
    const std::string source = sourceFromPlain(unscramble(*packed, tableKey(fileNameOf(in))));
    if (!eng::writeFileAtomically(out, source, eng::FileReaders::everyone)) {
        return fail("cannot write " + out);
    }
    return 0;
}

// The kind is settled before the file is read, so a misspelt kind is reported as bad use with
// status 2 even when the file is missing too.
int check(const std::string& in, std::string_view kindName) {
    const std::optional<TableKind> kind = tableKindNamed(kindName);
    if (!kind) {
        std::cerr << "vuxtable: unknown table \"" << kindName << "\"\n" << kUsage;
        return 2;
    }
    const std::optional<std::string> source = readFile(in);
    if (!source) return fail("cannot read " + in);
    return reportFaults(in, checkTable(*source, *kind)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    // A command matches only with its exact number of arguments in this order, so --table must
    // follow the input file; everything else ends in the usage text and status 2.
    if (args.size() == 3 && args[0] == "pack") return pack(args[1], args[2]);
    if (args.size() == 3 && args[0] == "unpack") return unpack(args[1], args[2]);
    if (args.size() == 4 && args[0] == "check" && args[2] == "--table") {
        return check(args[1], args[3]);
    }
    std::cerr << kUsage;
    return 2;
}

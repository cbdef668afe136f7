// SPDX-License-Identifier: MIT
// Amount display and table loading. getString is measured against the same text made straight
// on GMP (mpz_get_str and the cut), in the same run; the "ratio" counter is getString's time over
// GMP's; the project's goal is 1.1 or less. The five tables are read as the game reads them at
// start.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/BigNum.h"
#include "core/ScrambledTable.h"
#include "engine/files/FileUtils.h"

namespace {

BigInteger amountOfDigits(int digits) {
    std::string text;
    // The digits run 1 to 9 and start again, so the number never begins with 0 and has exactly the
    // length asked for: 12 gives 123456789123.
    for (int i = 0; i < digits; ++i) text.push_back(static_cast<char>('1' + i % 9));
    return BigInteger(std::string_view(text));
}

/// The display text built directly from GMP, as a hand-written baseline.
std::string gmpShortText(mpz_srcptr value, std::vector<char>& buffer) {
    // The size GMP gives for base 10 can be one too large but never too small; the two extra bytes
    // hold a sign and the closing null.
    buffer.resize(mpz_sizeinbase(value, 10) + 2);
    mpz_get_str(buffer.data(), 10, value);
    // The length is taken from the null, not from the buffer, which may be longer than the text.
    const std::string_view digits(buffer.data());
    const int length = static_cast<int>(digits.size());
    // Whole groups of three behind a head of one to three digits: 3 digits give 0 groups, 4 give 1
    // and 80 give 26.
    int groups = (length - 1) / 3;
    // 78 is three rounds of 26 letters, so the suffix stops at ZZZ. Past that the head grows
    // instead: 240 digits make 79 groups, cut to 78, and leave a head of 6.
    if (groups > 78) groups = 78;
    if (groups == 0) return std::string(digits);
    const auto head = static_cast<std::size_t>(length - 3 * groups);
    std::string text(digits.substr(0, head));
    text.push_back('.');
    // The decimals are cut, not rounded.
    text.append(digits.substr(head, 3));
    // The letter steps with each group and is repeated once more after each 26: group 1 is A, 26
    // is Z, 27 is AA and 78 is ZZZ. The 80-digit amount thus reads 12.345Z.
    text.append(static_cast<std::size_t>((groups - 1) / 26 + 1),
                static_cast<char>('A' + (groups - 1) % 26));
    return text;
}

void BM_BigNumGetString(benchmark::State& state) {
    const BigInteger amount = amountOfDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(vuxutil::BigNum::getString(amount));
}
BENCHMARK(BM_BigNumGetString)->Arg(4)->Arg(80)->Arg(240);

void BM_GmpShortText(benchmark::State& state) {
    const BigInteger amount = amountOfDigits(static_cast<int>(state.range(0)));
    std::vector<char> buffer;
    for (auto _ : state) benchmark::DoNotOptimize(gmpShortText(amount.raw(), buffer));
}
BENCHMARK(BM_GmpShortText)->Arg(4)->Arg(80)->Arg(240);

/// Both in one loop, alternating batches, so the ratio sees the same machine state.
void BM_GetStringOverGmp(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    // Many calls share each clock reading, so the cost of the clock hardly weighs on either side.
    constexpr int kBatch = 256;
    const BigInteger amount = amountOfDigits(static_cast<int>(state.range(0)));
    std::vector<char> buffer;
    Clock::duration ours{};
    Clock::duration gmp{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(vuxutil::BigNum::getString(amount));
        const auto middle = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(gmpShortText(amount.raw(), buffer));
        const auto end = Clock::now();
        ours += middle - start;
        gmp += end - middle;
    }
    // Both sides make the same number of calls, so the totals divide directly.
    state.counters["ratio"] = static_cast<double>(ours.count()) / static_cast<double>(gmp.count());
}
BENCHMARK(BM_GetStringOverGmp)->Arg(4)->Arg(80)->Arg(240);

constexpr const char* kTables[] = {"Yarvel Data - Food.vux", "Yarvel Data - Time Buff.vux",
                                   "Yarvel Data - Drip.vux", "Yarvel Data - Rental Items.vux",
                                   "Yarvel Data - Text.vux"};

void useBuiltAssets() {
    eng::FileUtils& files = eng::FileUtils::instance();
    files.setAssetRoot(YARVEL_ASSET_DIR);
    // Clearing first keeps repeated calls from piling up the same folder.
    files.clearSearchFolders();
    files.addSearchFolder("Data");
}

void BM_LoadTable(benchmark::State& state) {
    useBuiltAssets();
    const char* name = kTables[state.range(0)];
    state.SetLabel(name);
    std::size_t rows = 0;
    for (auto _ : state) {
        const std::vector<TableRow> table = readScrambledCSV(name);
        rows = table.size();
        benchmark::DoNotOptimize(rows);
    }
    // The count is that of the last read.
    if (rows == 0) state.SkipWithError("the table is empty or missing");
    state.counters["rows"] = static_cast<double>(rows);
}
// The range is the index into kTables and must follow its length.
BENCHMARK(BM_LoadTable)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_LoadAllTables(benchmark::State& state) {
    useBuiltAssets();
    for (auto _ : state) {
        for (const char* name : kTables) benchmark::DoNotOptimize(readScrambledCSV(name));
    }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);

}  // namespace

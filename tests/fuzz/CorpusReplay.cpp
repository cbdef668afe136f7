// SPDX-License-Identifier: MIT
// The replay of a fuzz target's seed corpus as ordinary tests: every file of the corpus folder
// through the target's LLVMFuzzerTestOneInput, one test per file named after it, and the empty
// input. A parser that crashes, trips a sanitizer or fails a target's own check fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Test names keep to letters, digits and underscores.
std::string testNameOf(const std::string& fileName) {
    std::string name = fileName;
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class CorpusFile : public ::testing::Test {
  public:
    explicit CorpusFile(std::filesystem::path path) : path_(std::move(path)) {}
    void TestBody() override {
        const std::vector<std::uint8_t> bytes =
            path_.empty() ? std::vector<std::uint8_t>{} : bytesOf(path_);
        EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0) << path_;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const std::string suite = std::string("FuzzCorpus_") + YARVEL_FUZZ_TARGET;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(YARVEL_FUZZ_CORPUS))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "no seed corpus in %s\n", YARVEL_FUZZ_CORPUS);
        return 1;
    }
    ::testing::RegisterTest(suite.c_str(), "EmptyInput", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new CorpusFile({}); });
    for (const std::filesystem::path& file : files) {
        const std::string name = testNameOf(file.filename().string());
        ::testing::RegisterTest(suite.c_str(), name.c_str(), nullptr, file.string().c_str(),
                                __FILE__, __LINE__,
                                [file]() -> ::testing::Test* { return new CorpusFile(file); });
    }
    return RUN_ALL_TESTS();
}

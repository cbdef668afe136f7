// SPDX-License-Identifier: MIT
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "state/SaveKeys.h"
#include "tools/common/ChildProcess.h"

namespace scenario {

namespace {

std::string number(double value) {
    // With 17 digits every double reads back as the same value; 0.1 is written as
    // 0.10000000000000001.
    std::ostringstream text;
    text.precision(17);
    text << value;
    return text.str();
}

std::string shown(const rapidjson::Value& value) {
    // Strings are returned bare, because the writer below would put them in quotes and escape
    // them.
    if (value.IsString()) return value.GetString();
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

}  // namespace

int storedInt(const StoreDump& store, const std::string& key, int absent) {
    const auto found = store.find(key);
    if (found == store.end()) return absent;
    // std::stoi throws on text that is no number or does not fit an int; only a key that is not
    // there gives `absent`.
    return std::stoi(found->second.text);
}

BigInteger storedAmount(const StoreDump& store, const std::string& key) {
    const auto found = store.find(key);
    if (found == store.end()) return BigInteger(0);
    return BigInteger(found->second.text);
}

std::string hexOf(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        // The high half comes first: 0x2f becomes "2f", the order bytesOfHex() reads.
        out += kDigits[b >> 4];
        out += kDigits[b & 0xf];
    }
    return out;
}

std::vector<std::uint8_t> bytesOfHex(const std::string& text) {
    EXPECT_EQ(text.size() % 2, 0u) << text;
    std::vector<std::uint8_t> out;
    // An odd last digit is reported above and then dropped: "abc" gives the one byte 0xab.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

Progress storedProgress(const StoreDump& store) {
    return {storedInt(store, savekey::kDayNumber, savekey::kDefaultDayNumber),
            storedInt(store, savekey::kDayLevel, savekey::kDefaultDayLevel)};
}

int runExecutable(const std::vector<std::string>& args, const std::string& outPath,
                  const std::string& errPath) {
    return runProgram(YARVEL_EXECUTABLE, args, outPath, errPath);
}

int runProgram(const std::string& program, const std::vector<std::string>& args,
               const std::string& outPath, const std::string& errPath,
               const std::string& workingDir) {
    // A run started by hand outside ctest needs no screen or sound device either.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The last argument 0 keeps a value the environment already has.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    tools::ChildOutput output = tools::ChildOutput::into(outPath);
    if (errPath != outPath) output.err = errPath;
    output.workingDir = workingDir;
    return tools::runToEnd(program, args, output);
}

int Player::play(const Session& run) {
    // The number rises with each run, so a later run of the same player keeps the script and logs
    // of the earlier ones.
    const std::string name = "run-" + std::to_string(++runs_);
    std::vector<std::string> args{"--headless",
                                  "--seconds",
                                  number(run.seconds),
                                  "--seed",
                                  std::to_string(run.seed),
                                  "--clock",
                                  std::to_string(run.clock),
                                  "--data-dir",
                                  dataDir(),
                                  "--no-analytics"};
    if (!run.script.empty()) {
        const std::string script = path(name + ".input");
        writeTestFile(script, run.script);
        args.insert(args.end(), {"--input", script});
    }
    for (const auto& [time, file] : run.shots)
        args.insert(args.end(), {"--shot", number(time), file});
    const std::string log = path(name + ".log");
    const int code = runExecutable(args, log, log + ".err");
    if (code != 0) {
        std::ifstream errors(log + ".err");
        const std::string text{std::istreambuf_iterator<char>(errors), {}};
        constexpr std::size_t kShown = 4000;
        // Marks the test as failed without ending it, and the code is still returned. Of a
        // 5000-character log the last 4000 are shown, a shorter one whole.
        ADD_FAILURE() << "yarvel exited with " << code << "; its last words:\n"
                      << text.substr(text.size() > kShown ? text.size() - kShown : 0);
    }
    return code;
}

int Player::set(const std::string& key, const std::string& type, const std::string& value) {
    const std::string log = path("set.log");
    return runExecutable({"store", "set", "--data-dir", dataDir(), key, type, value}, log, log);
}

int Player::command(const std::vector<std::string>& words, std::string* output) {
    const std::string out = path("command-" + std::to_string(++commands_) + ".txt");
    std::vector<std::string> args = words;
    args.insert(args.end(), {"--data-dir", dataDir()});
    const int code = runExecutable(args, out, out);
    if (output) {
        std::ifstream printed(out);
        *output = std::string{std::istreambuf_iterator<char>(printed), {}};
    }
    return code;
}

StoreDump Player::dump() {
    const std::string out = path("dump.jsonl");
    // Errors go to a file of their own, so that they cannot mix with the JSON lines read below.
    const int code = runExecutable({"store", "dump", "--data-dir", dataDir()}, out, out + ".err");
    EXPECT_EQ(code, 0) << "yarvel store dump failed";
    StoreDump store;
    std::ifstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        rapidjson::Document entry;
        entry.Parse(line.c_str());
        // Members are checked before use, because RapidJSON asserts when operator[] finds no such
        // member. A bad line fails the test, but the rest is still read.
        if (entry.HasParseError() || !entry.IsObject() || !entry.HasMember("key") ||
            !entry.HasMember("type") || !entry.HasMember("value")) {
            ADD_FAILURE() << "not a store line: " << line;
            continue;
        }
        store[entry["key"].GetString()] = {entry["type"].GetString(), shown(entry["value"])};
    }
    return store;
}

}  // namespace scenario

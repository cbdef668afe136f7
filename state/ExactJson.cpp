// SPDX-License-Identifier: MIT
#include "state/ExactJson.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/NumberText.h"

namespace {

using rapidjson::SizeType;

// Passes every parse event on to the document; a number comes as its text and is read here.
class ExactNumbers {
  public:
    explicit ExactNumbers(rapidjson::Document& document) : d_(document) {}

    bool Null() { return d_.Null(); }
    bool Bool(bool b) { return d_.Bool(b); }
    bool Int(int i) { return d_.Int(i); }
    bool Uint(unsigned u) { return d_.Uint(u); }
    bool Int64(std::int64_t i) { return d_.Int64(i); }
    bool Uint64(std::uint64_t u) { return d_.Uint64(u); }
    bool Double(double v) { return d_.Double(v); }
    bool String(const char* s, SizeType length, bool copy) { return d_.String(s, length, copy); }
    bool StartObject() { return d_.StartObject(); }
    bool Key(const char* s, SizeType length, bool copy) { return d_.Key(s, length, copy); }
    bool EndObject(SizeType members) { return d_.EndObject(members); }
    bool StartArray() { return d_.StartArray(); }
    bool EndArray(SizeType elements) { return d_.EndArray(elements); }

    bool RawNumber(const char* text, SizeType length, bool) {
        const char* end = text + length;
        const bool whole =
            std::none_of(text, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; });
        if (whole) {
            if (text[0] == '-') {
                std::int64_t value = 0;
                if (const auto [at, ec] = std::from_chars(text, end, value);
                    ec == std::errc() && at == end)
                    return d_.Int64(value);
            } else {
                std::uint64_t value = 0;
                if (const auto [at, ec] = std::from_chars(text, end, value);
                    ec == std::errc() && at == end)
                    return d_.Uint64(value);
            }
        }
        double value = 0.0;
        const auto [at, ec] = eng::fromChars(text, end, value);
        if (ec == std::errc::result_out_of_range) {
            // Past the range: refused, as RapidJSON refuses it; below it: what strtod makes of
            // it (a zero or the nearest tiny number).
            value = std::strtod(std::string(text, length).c_str(), nullptr);
            if (std::isinf(value)) return false;
        } else if (ec != std::errc() || at != end) {
            return false;
        }
        return d_.Double(value);
    }

  private:
    rapidjson::Document& d_;
};

}  // namespace

bool parseJsonExactly(std::string_view text, rapidjson::Document& document) {
    bool parsed = false;
    const auto parse = [&](rapidjson::Document& handler) {
        rapidjson::MemoryStream bytes(text.data(), text.size());
        ExactNumbers numbers(handler);
        rapidjson::Reader reader;
        constexpr unsigned kFlags =
            rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
        parsed = !reader.Parse<kFlags>(bytes, numbers).IsError();
        return parsed;
    };
    // Populate passes the document in as the handler and takes the finished value only when the
    // callback returns true. It returns the document, not the outcome, hence the captured flag.
    document.Populate(parse);
    return parsed;
}

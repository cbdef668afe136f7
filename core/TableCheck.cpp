// SPDX-License-Identifier: MIT
#include "core/TableCheck.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <map>
#include <set>

#include "core/TableText.h"
#include "engine/base/Utf8.h"

namespace {

/// A well-framed data row with its line in the source.
struct SourceRow {
    std::size_t line = 0;
    std::vector<std::string_view> fields;
};

// Views into the text given to frameSource. Rows that broke the framing are left out, so the
// remaining ones have as many fields as the header.
struct SourceLines {
    std::vector<std::string_view> header;
    std::vector<SourceRow> rows;
};

std::string quoted(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 2);
    result.push_back('"');
    result.append(text);
    result.push_back('"');
    return result;
}

SourceLines frameSource(std::string_view source, std::vector<TableFault>& faults) {
    SourceLines lines;
    if (source.empty()) {
        faults.push_back({1, "empty file: a table needs at least its header"});
        return lines;
    }
    std::string_view body = source;
    if (body.back() == '\n') {
        body.remove_suffix(1);
    } else {
        faults.push_back(
            {splitTextViews(body, "\n").size(), "no line feed at the end of the file"});
    }
    const std::vector<std::string_view> all = splitTextViews(body, "\n");
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::size_t line = i + 1;
        const std::string_view text = all[i];
        if (text.find('\r') != std::string_view::npos) {
            faults.push_back({line, "carriage return (save with \\n line ends)"});
        } else if (!eng::isUtf8(text)) {
            faults.push_back({line, "not UTF-8 text"});
        } else if (text.empty()) {
            faults.push_back({line, "empty line"});
        } else if (i == 0) {
            continue;
        } else {
            lines.rows.push_back({line, splitTextViews(text, ",")});
        }
    }
    lines.header = splitTextViews(all.front(), ",");
    std::set<std::string_view> seen;
    for (std::size_t j = 0; j < lines.header.size(); ++j) {
        if (lines.header[j].empty()) {
            faults.push_back({1, "column " + std::to_string(j + 1) + " has no name"});
        } else if (!seen.insert(lines.header[j]).second) {
            faults.push_back({1, "column " + quoted(lines.header[j]) + " named twice"});
        }
    }
    std::erase_if(lines.rows, [&](const SourceRow& row) {
        if (row.fields.size() == lines.header.size()) return false;
        faults.push_back({row.line, std::to_string(row.fields.size()) + " fields, the header has " +
                                        std::to_string(lines.header.size())});
        return true;
    });
    return lines;
}

// Stable, so several faults of one line keep the order in which they were found.
void sortByLine(std::vector<TableFault>& faults) {
    std::stable_sort(faults.begin(), faults.end(),
                     [](const TableFault& a, const TableFault& b) { return a.line < b.line; });
}

// --- values ------------------------------------------------------------------------------------

enum class ValueKind {
    whole,         ///< "-" and digits, within [min, max]
    amount,        ///< digits only, any length
    factor,        ///< a plain decimal number above 0
    text,          ///< anything, the empty text too
    filledText,    ///< anything but the empty text
    effect,        ///< an effect the game applies
    effectOrNone,  ///< such an effect, or 0 for none
};

// min and max count only for ValueKind::whole; left out, they confine the value to the range of
// int.
struct ColumnRule {
    std::string_view column;
    ValueKind kind;
    long long min = INT_MIN;
    long long max = INT_MAX;
};

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Takes an optional "-" and digits: "-7" gives -7, while "+7", " 7" and "7x" are refused.
// from_chars then refuses numbers too large for long long.
std::optional<long long> wholeNumber(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (!allDigits(digits)) return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Needs digits on both sides of a point: "0.5" and "12" pass, ".5", "5." and "1e3" do not. A
// second point lands in the fraction and fails there.
bool isPlainDecimal(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return allDigits(text);
    return allDigits(text.substr(0, point)) && allDigits(text.substr(point + 1));
}

// 9 and 10 are refused, so a plain range test would not do. The reasons in valueFault spell out
// the same numbers and must change with this list.
bool isAppliedEffect(long long effect) {
    constexpr std::array<long long, 9> kApplied{1, 2, 3, 4, 5, 6, 7, 8, 11};
    for (long long applied : kApplied) {
        if (effect == applied) return true;
    }
    return false;
}

/// Why `value` breaks `rule`, or the empty text.
std::string valueFault(const ColumnRule& rule, std::string_view value) {
    const std::string shown = quoted(rule.column).append(" = ").append(quoted(value)).append(": ");
    switch (rule.kind) {
        case ValueKind::text:
            return {};
        case ValueKind::filledText:
            return value.empty() ? quoted(rule.column).append(" is empty") : "";
        // Checked as text and not converted, so an amount may be longer than a long long can hold.
        case ValueKind::amount:
            return allDigits(value) ? "" : shown + "not an amount (digits only)";
        case ValueKind::factor:
            if (!isPlainDecimal(value)) return shown + "not a decimal number";
            // strtod needs a terminated string, which a view does not promise, hence the copy.
            // "0.0" and "-1.5" have the right form but fail here.
            return std::strtod(std::string(value).c_str(), nullptr) > 0.0 ? ""
                                                                          : shown + "not above 0";
        case ValueKind::whole:
        case ValueKind::effect:
        case ValueKind::effectOrNone:
            break;
    }
    const std::optional<long long> number = wholeNumber(value);
    if (!number) return shown + "not a whole number";
    if (rule.kind == ValueKind::effect && !isAppliedEffect(*number)) {
        return shown + "not an effect (1-8, 11)";
    }
    if (rule.kind == ValueKind::effectOrNone && *number != 0 && !isAppliedEffect(*number)) {
        return shown + "not an effect (0 for none, 1-8, 11)";
    }
    if (rule.kind == ValueKind::whole && (*number < rule.min || *number > rule.max)) {
        return shown + "outside " + std::to_string(rule.min) + ".." + std::to_string(rule.max);
    }
    return {};
}

// --- tables ------------------------------------------------------------------------------------

std::vector<ColumnRule> columnRules(TableKind kind) {
    using V = ValueKind;
    switch (kind) {
        case TableKind::food:
            return {{"Day", V::whole, 1},
                    {"HP-1", V::amount},
                    {"Coin", V::amount},
                    {"Hp Factor", V::factor}};
        case TableKind::timebuff:
            return {{"time", V::whole, 0, 23},
                    {"effect index", V::effect},
                    {"effect value", V::whole, 0}};
        case TableKind::drip:
            return {{"type", V::whole, 0, 12},
                    {"day_min", V::whole},
                    {"day_max", V::whole},
                    {"text", V::filledText}};
        case TableKind::rental:
            return {{"index", V::whole, 0},
                    {"name", V::filledText},
                    {"effect index 1", V::effect},
                    {"effect value 1", V::whole, 0},
                    {"effect index 2", V::effectOrNone},
                    {"effect value 2", V::whole, 0},
                    {"category", V::whole, 0, 3},
                    {"day limit low", V::whole, 1},
                    {"day limit high", V::whole, 0}};
        case TableKind::text:
            return {{"category1", V::filledText}, {"category2", V::filledText},
                    {"key", V::filledText},       {"english", V::text},
                    {"korean", V::text},          {"japanese", V::text}};
    }
    return {};
}

/// A row's values by column name, for the rules between columns.
class RowValues {
  public:
    // Relies on frameSource having dropped rows with another field count; otherwise row.fields[j]
    // could run past the end.
    RowValues(const std::vector<std::string_view>& header, const SourceRow& row) {
        for (std::size_t j = 0; j < header.size(); ++j) values_[header[j]] = row.fields[j];
    }
    std::string_view text(std::string_view column) const { return values_.at(column); }
    // For columns whose value passed a number rule; value() throws when the text is not a whole
    // number.
    long long number(std::string_view column) const { return wholeNumber(text(column)).value(); }

  private:
    std::map<std::string_view, std::string_view> values_;
};

/// The rules between columns and rows, given rows whose every value passed its column's rule.
class RowRules {
  public:
    // Keeps a reference to the caller's vector, which must outlive this object. Use one object per
    // table, as keys and the next index build up over its rows.
    RowRules(TableKind kind, std::vector<TableFault>& faults) : kind_(kind), faults_(faults) {}

    void check(std::size_t line, const RowValues& row) {
        switch (kind_) {
            case TableKind::food:
                unique(line, std::string(row.text("Day")), "day " + std::string(row.text("Day")));
                break;
            case TableKind::timebuff:
                unique(line, std::string(row.text("time")),
                       "hour " + std::string(row.text("time")));
                break;
            case TableKind::drip:
                // The order is compared only when both days are at least 1: 5 and 0 pass, 5 and 3
                // are a fault.
                if (row.number("day_min") >= 1 && row.number("day_max") >= 1 &&
                    row.number("day_min") > row.number("day_max")) {
                    fault(line, "day_min is after day_max");
                }
                break;
            case TableKind::rental:
                checkRental(line, row);
                break;
            case TableKind::text:
                checkText(line, row);
                break;
        }
    }

  private:
    void fault(std::size_t line, std::string reason) {
        faults_.push_back({line, std::move(reason)});
    }

    void unique(std::size_t line, const std::string& key, const std::string& what) {
        // emplace leaves an existing entry alone, so a third repeat still names the line of the
        // first.
        const auto [earlier, added] = firstLines_.emplace(key, line);
        if (!added)
            fault(line,
                  what + " given again (first on line " + std::to_string(earlier->second) + ")");
    }

    void checkRental(std::size_t line, const RowValues& row) {
        const long long index = row.number("index");
        if (index != nextIndex_) {
            fault(line, "index " + std::to_string(index) + " where " + std::to_string(nextIndex_) +
                            " is next (0, 1, 2, ... without gaps)");
        }
        // Continues from the index found, so one gap gives one fault: 0, 1, 3, 4 is reported at 3
        // but not at 4.
        nextIndex_ = index + 1;
        if (row.number("effect index 2") == 0 && row.number("effect value 2") != 0) {
            fault(line, "effect value 2 without an effect index 2");
        }
        const long long high = row.number("day limit high");
        // A high limit of 0 skips the comparison: low 5 with high 0 passes, with high 3 it is a
        // fault.
        if (high != 0 && high < row.number("day limit low")) {
            fault(line, "day limit high is before day limit low");
        }
    }

    // The three columns form the key together, so the same "key" text may return under another
    // category.
    void checkText(std::size_t line, const RowValues& row) {
        const std::string key = std::string(row.text("category1")) + " / " +
                                std::string(row.text("category2")) + " / " +
                                std::string(row.text("key"));
        unique(line, key, quoted(key));
        // The first filled language sets the pattern for the later ones, order included: "%d %s"
        // against "%s %d" is a fault. Empty texts are passed over.
        std::optional<std::vector<std::string>> expected;
        for (std::string_view language : {"english", "korean", "japanese"}) {
            const std::string_view cell = row.text(language);
            if (cell.empty()) continue;
            std::vector<std::string> found = formatPlaceholders(cell);
            if (!expected) {
                expected = std::move(found);
            } else if (found != *expected) {
                fault(line, "the " + std::string(language) +
                                " text has other placeholders than the texts before it");
            }
        }
    }

    TableKind kind_;
    std::vector<TableFault>& faults_;
    std::map<std::string, std::size_t> firstLines_;
    long long nextIndex_ = 0;
};

}  // namespace

// Compares against tableKindName, so the names are kept in one place; a new kind must join this
// list to be found.
std::optional<TableKind> tableKindNamed(std::string_view name) {
    for (TableKind kind : {TableKind::food, TableKind::timebuff, TableKind::drip, TableKind::rental,
                           TableKind::text}) {
        if (tableKindName(kind) == name) return kind;
    }
    return std::nullopt;
}

std::string_view tableKindName(TableKind kind) {
    switch (kind) {
        case TableKind::food:
            return "food";
        case TableKind::timebuff:
            return "timebuff";
        case TableKind::drip:
            return "drip";
        case TableKind::rental:
            return "rental";
        case TableKind::text:
            return "text";
    }
    return {};
}

std::vector<TableFault> checkTableFraming(std::string_view source) {
    std::vector<TableFault> faults;
    frameSource(source, faults);
    sortByLine(faults);
    return faults;
}

std::vector<TableFault> checkTable(std::string_view source, TableKind kind) {
    std::vector<TableFault> faults;
    const SourceLines lines = frameSource(source, faults);
    if (lines.header.empty()) return faults;

    const std::vector<ColumnRule> rules = columnRules(kind);
    std::vector<std::pair<const ColumnRule*, std::size_t>> ruleColumns;
    for (const ColumnRule& rule : rules) {
        // Columns are found by exact name, so their order in the file is free, and extra columns
        // have no rule to break.
        std::size_t j = 0;
        while (j < lines.header.size() && lines.header[j] != rule.column) ++j;
        if (j == lines.header.size()) {
            faults.push_back({1, "no column " + quoted(rule.column)});
        } else {
            ruleColumns.emplace_back(&rule, j);
        }
    }
    // RowValues::text throws for a column the header lacks, so no row is checked while a required
    // one is missing.
    if (ruleColumns.size() != rules.size()) return faults;

    RowRules rowRules(kind, faults);
    for (const SourceRow& row : lines.rows) {
        // Each bad value of a row is reported, but the rules between columns run only on a sound
        // row, because they convert texts to numbers without testing them again.
        bool valuesSound = true;
        for (const auto& [rule, j] : ruleColumns) {
            const std::string reason = valueFault(*rule, row.fields[j]);
            if (reason.empty()) continue;
            faults.push_back({row.line, reason});
            valuesSound = false;
        }
        if (valuesSound) rowRules.check(row.line, RowValues(lines.header, row));
    }
    sortByLine(faults);
    return faults;
}

// Walks printf's order of flags, width and precision, length and conversion, and keeps the last
// two: "%-5.2lf" gives "lf".
std::vector<std::string> formatPlaceholders(std::string_view format) {
    constexpr std::string_view kFlags = "-+ #0'";
    constexpr std::string_view kLengths = "hljztL";
    constexpr std::string_view kConversions = "diouxXeEfFgGaAcspn";
    std::vector<std::string> found;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        std::size_t k = i + 1;
        // Both signs are consumed; otherwise the second "%" of "%%d" would start a conversion.
        if (k < format.size() && format[k] == '%') {
            i = k;
            continue;
        }
        while (k < format.size() && kFlags.find(format[k]) != std::string_view::npos) ++k;
        while (k < format.size() &&
               ((format[k] >= '0' && format[k] <= '9') || format[k] == '*' || format[k] == '.')) {
            ++k;
        }
        const std::size_t lengthStart = k;
        while (k < format.size() && kLengths.find(format[k]) != std::string_view::npos) ++k;
        // Without a conversion letter i stays on the "%" and the scan resumes at the next
        // character, so "%5%d" still gives "d". A space is a flag, so "100% done" gives "d" too.
        if (k < format.size() && kConversions.find(format[k]) != std::string_view::npos) {
            found.emplace_back(format.substr(lengthStart, k - lengthStart + 1));
            i = k;
        }
    }
    return found;
}

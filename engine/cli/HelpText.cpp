// SPDX-License-Identifier: MIT
// The help texts and the manual page of a command tree, both made from what the commands say of
// themselves, so the two cannot drift apart.
#include <cctype>
#include <sstream>

#include "engine/cli/Command.h"
#include "engine/cli/Paragraphs.h"

namespace eng::cli {
namespace {

constexpr std::size_t kWidth = 80;
constexpr std::size_t kColumn = 24;
/// More flags than this are written [FLAGS] in a usage line.
constexpr std::size_t kFlagsSpelledOut = 2;

/// "  --shot S FILE          write the frame..." with the help wrapped in its column.
void entry(std::ostream& out, const std::string& left, const std::string& help) {
    out << left;
    std::size_t column = left.size();
    if (column + 2 > kColumn) {
        out << "\n";
        column = 0;
    }
    out << std::string(kColumn - column, ' ') << wrapped(help, kColumn, kWidth, kColumn) << "\n";
}

std::string capitalised(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

/// ".BI "--shot " S " " FILE": the flag in bold, each value's name in italics.
std::string manFlag(const std::string& name, const std::vector<std::string>& values) {
    if (values.empty()) return ".B " + roffEscaped(name) + "\n";
    std::string line = ".BI \"" + roffEscaped(name) + " \"";
    for (std::size_t i = 0; i < values.size(); ++i)
        line += (i > 0 ? " \" \" " : " ") + roffEscaped(values[i]);
    return line + "\n";
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string Command::usageTail() const {
    std::string tail;
    for (const Positional& p : positionals_) tail += " " + p.name;
    std::vector<const Flag*> flags = flagsInScope();
    if (flags.size() > kFlagsSpelledOut) {
        tail += " [FLAGS]";
    } else {
        for (const Flag* f : flags) {
            tail += " [" + f->name;
            for (const std::string& v : f->values) tail += " " + v;
            tail += "]";
        }
    }
    return tail;
}

void Command::usageLines(std::vector<std::string>& lines) const {
    if (run_) lines.push_back(fullName() + usageTail());
    for (const auto& c : children_) c->usageLines(lines);
}

std::string Command::usageText() const {
    std::vector<std::string> lines;
    usageLines(lines);
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "Usage: " : "       ") + line + "\n";
    return text;
}

std::string Command::helpText() const {
    std::ostringstream out;
    out << usageText() << "\n";
    const std::string about = description_.empty() ? capitalised(summary_) + "." : description_;
    out << wrapped(about, 0, kWidth, 0) << "\n";
    if (!children_.empty()) {
        out << "\nCommands (" << fullName() << " COMMAND --help tells more):\n";
        for (const auto& c : children_) {
            std::string left = "  " + c->name_;
            std::string words;
            for (const auto& g : c->children_) {
                words += (words.empty() ? " " : " | ") + g->name_;
                for (const Positional& p : g->positionals_) words += " " + p.name;
            }
            for (const Positional& p : c->positionals_) words += " " + p.name;
            entry(out, left + words, c->summary_);
        }
    }
    if (!positionals_.empty()) {
        out << "\nArguments:\n";
        for (const Positional& p : positionals_) entry(out, "  " + p.name, p.help);
    }
    out << "\nFlags:\n";
    for (const Flag* f : flagsInScope()) {
        std::string left = "  " + f->name;
        for (const std::string& v : f->values) left += " " + v;
        entry(out, left, f->help);
    }
    entry(out, "  --help, -h", "this text");
    out << "\n"
        << wrapped(
               "A flag's value follows it as the next word or after an '=' (--flag=VALUE); a "
               "value that starts with \"--\" is taken for a forgotten one.",
               0, kWidth, 0)
        << "\n";
    for (const Section& s : sections_)
        out << "\n" << s.title << ":\n  " << wrapped(s.text, 2, kWidth, 2) << "\n";
    return out.str();
}

void Command::manCommands(std::ostream& out) const {
    for (const auto& c : children_) {
        if (c->run_) {
            out << ".SS \"" << roffEscaped(c->fullName() + c->usageTail()) << "\"\n"
                << roffParagraphs(c->description_.empty() ? capitalised(c->summary_) + "."
                                                          : c->description_);
            for (const Positional& p : c->positionals_)
                out << ".TP\n.I " << roffEscaped(p.name) << "\n" << roffParagraphs(p.help);
            for (const Flag& f : c->flags_)
                out << ".TP\n" << manFlag(f.name, f.values) << roffParagraphs(f.help);
            for (const Section& s : c->sections_)
                out << ".PP\n" << roffEscaped(s.title) << ":\n" << roffParagraphs(s.text);
        }
        c->manCommands(out);
    }
}

std::string Command::manPage(const std::string& section, const std::string& source) const {
    std::ostringstream out;
    out << ".TH " << upper(name_) << " " << section << " \"\" \"" << roffEscaped(source)
        << "\" \"Games\"\n"
        << ".SH NAME\n"
        << roffEscaped(name_) << " \\- " << roffEscaped(summary_) << "\n"
        << ".SH SYNOPSIS\n.nf\n";
    std::vector<std::string> lines;
    usageLines(lines);
    for (const std::string& line : lines) out << roffEscaped(line) << "\n";
    out << ".fi\n.SH DESCRIPTION\n" << roffParagraphs(description_);
    out << ".SH OPTIONS\n";
    for (const Flag& f : flags_)
        out << ".TP\n" << manFlag(f.name, f.values) << roffParagraphs(f.help);
    out << ".TP\n.BR \\-\\-help \", \" \\-h\nThe help of the program or of the command it "
           "follows.\n"
        << ".PP\nA flag's value follows it as the next word or after an '=' (\\-\\-flag=VALUE); "
           "a value that starts with \"\\-\\-\" is taken for a forgotten one.\n";
    if (!children_.empty()) {
        out << ".SH COMMANDS\n";
        manCommands(out);
    }
    for (const Section& s : sections_)
        out << ".SH " << upper(roffEscaped(s.title)) << "\n" << roffParagraphs(s.text);
    return out.str();
}

}  // namespace eng::cli

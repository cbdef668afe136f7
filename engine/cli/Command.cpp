// SPDX-License-Identifier: MIT
#include "engine/cli/Command.h"

#include <cctype>
#include <ostream>

#include "engine/base/Printable.h"

namespace eng::cli {
namespace {

const std::string kNothing;

/// A word the line means as a flag: "--name", "--name=value" or "-h"; "-5" and "-" are words.
bool looksLikeFlag(const std::string& word) {
    return word.starts_with("--") ||
           (word.size() > 1 && word[0] == '-' && std::isalpha(static_cast<unsigned char>(word[1])));
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : " ") + n;
    return text;
}

}  // namespace

const std::string& Arguments::operator[](std::string_view name) const {
    for (const auto& [n, value] : arguments_)
        if (n == name) return value;
    return kNothing;
}

bool Arguments::has(std::string_view flag) const {
    for (const auto& [name, values] : flags_)
        if (name == flag) return true;
    return false;
}

std::string Arguments::value(std::string_view flag, std::string fallback) const {
    for (auto it = flags_.rbegin(); it != flags_.rend(); ++it)
        if (it->first == flag) return it->second.empty() ? std::string() : it->second.front();
    return fallback;
}

std::vector<std::vector<std::string>> Arguments::uses(std::string_view flag) const {
    std::vector<std::vector<std::string>> all;
    for (const auto& [name, values] : flags_)
        if (name == flag) all.push_back(values);
    return all;
}

Command::Command(std::string name, std::string summary)
    : name_(std::move(name)), summary_(std::move(summary)) {}

Command::~Command() = default;

Command& Command::about(std::string summary) {
    summary_ = std::move(summary);
    return *this;
}

Command& Command::describe(std::string text) {
    description_ = std::move(text);
    return *this;
}

Command& Command::argument(std::string name, std::string help, Check check) {
    positionals_.push_back({std::move(name), std::move(help), std::move(check)});
    return *this;
}

Command& Command::flag(std::string name, std::vector<std::string> values, std::string help,
                       Check check) {
    flags_.push_back({std::move(name), std::move(values), std::move(help), std::move(check)});
    return *this;
}

Command& Command::toggle(std::string name, std::string help, std::function<void()> onSeen) {
    Check check;
    if (onSeen)
        check = [onSeen = std::move(onSeen)](const std::vector<std::string>&) {
            onSeen();
            return std::string();
        };
    return flag(std::move(name), {}, std::move(help), std::move(check));
}

Command& Command::shared() {
    if (!flags_.empty()) flags_.back().shared = true;
    return *this;
}

Command& Command::section(std::string title, std::string text) {
    for (Section& s : sections_)
        if (s.title == title) {
            s.text += "\n" + text;
            return *this;
        }
    sections_.push_back({std::move(title), std::move(text)});
    return *this;
}

Command& Command::subcommand(std::string word, std::string summary) {
    children_.push_back(std::make_unique<Command>(std::move(word), std::move(summary)));
    children_.back()->parent_ = this;
    return *children_.back();
}

Command& Command::runs(Run run) {
    run_ = std::move(run);
    return *this;
}

std::string Command::fullName() const {
    return parent_ ? parent_->fullName() + " " + name_ : name_;
}

const Command::Flag* Command::ownFlag(std::string_view name) const {
    for (const Flag& f : flags_)
        if (f.name == name) return &f;
    return nullptr;
}

const Command::Flag* Command::flagInScope(std::string_view name) const {
    if (const Flag* f = ownFlag(name)) return f;
    for (const Command* up = parent_; up; up = up->parent_)
        if (const Flag* f = up->ownFlag(name); f && f->shared) return f;
    return nullptr;
}

const Command::Flag* Command::flagAnywhere(std::string_view name) const {
    for (const Command* up = this; up; up = up->parent_)
        if (const Flag* f = up->ownFlag(name)) return f;
    // A flag of a command further on the line, written before its command word.
    std::vector<const Command*> below{this};
    for (std::size_t i = 0; i < below.size(); ++i) {
        if (const Flag* f = below[i]->ownFlag(name)) return f;
        for (const auto& c : below[i]->children_) below.push_back(c.get());
    }
    return nullptr;
}

const Command* Command::child(std::string_view word) const {
    for (const auto& c : children_)
        if (c->name_ == word) return c.get();
    return nullptr;
}

std::vector<const Command::Flag*> Command::flagsInScope() const {
    std::vector<const Flag*> flags;
    for (const Flag& f : flags_) flags.push_back(&f);
    for (const Command* up = parent_; up; up = up->parent_)
        for (const Flag& f : up->flags_)
            if (f.shared && flagInScope(f.name) == &f) flags.push_back(&f);
    return flags;
}

Command::Reading Command::read(const std::vector<std::string>& words) const {
    Reading reading;
    const Command* at = this;
    std::vector<std::pair<std::string, std::vector<std::string>>> given;
    std::vector<std::string> plain;
    std::string error;
    const auto fail = [&](std::string why) {
        if (error.empty()) error = std::move(why);
    };
    bool flagsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!flagsEnded && word == "--") {
            flagsEnded = true;
            continue;
        }
        if (!flagsEnded && looksLikeFlag(word)) {
            if (word == "--help" || word == "-h") {
                reading.help = true;
                continue;
            }
            const std::size_t equals = word.find('=');
            const std::string name = word.substr(0, equals);
            const Flag* flag = name == "--help" ? nullptr : at->flagAnywhere(name);
            if (name == "--help") {
                fail("--help takes no value");
                continue;
            }
            if (!flag) {
                fail("unknown flag \"" + printable(name) + "\"");
                continue;
            }
            std::vector<std::string> values;
            if (equals != std::string::npos) {
                if (flag->values.empty()) {
                    fail(name + " takes no value");
                    continue;
                }
                values.push_back(word.substr(equals + 1));
            }
            while (values.size() < flag->values.size()) {
                if (i + 1 >= words.size() || words[i + 1].starts_with("--")) {
                    std::string why = name + " needs " + joined(flag->values);
                    if (i + 1 < words.size())
                        why += ", and \"" + printable(words[i + 1]) + "\" is a flag, not " +
                               flag->values[values.size()];
                    fail(why);
                    break;
                }
                values.push_back(words[++i]);
            }
            if (values.size() == flag->values.size()) given.emplace_back(name, std::move(values));
            continue;
        }
        if (!flagsEnded && plain.empty())
            if (const Command* next = at->child(word)) {
                at = next;
                continue;
            }
        if (!at->children_.empty() && plain.empty() && at->positionals_.empty()) {
            std::string why = "unknown command \"" + printable(word) + "\" (commands:";
            for (const auto& c : at->children_)
                why += (c == at->children_.front() ? " " : ", ") + c->name_;
            fail(why + ")");
            continue;
        }
        plain.push_back(word);
    }
    reading.command = at;
    reading.arguments.commandName_ = at->fullName();
    // A mistake in the words themselves wins over --help: "--data-dir --help" forgot a folder.
    if (!error.empty()) {
        reading.error = error;
        reading.help = false;
        return reading;
    }
    if (reading.help) return reading;
    for (auto& [name, values] : given) {
        const Flag* flag = at->flagInScope(name);
        if (!flag || flag->values.size() != values.size()) {
            reading.error = "unknown flag \"" + printable(name) + "\" for this command";
            return reading;
        }
        if (flag->check)
            if (std::string why = flag->check(values); !why.empty()) {
                reading.error = name + ": " + why;
                return reading;
            }
        reading.arguments.flags_.emplace_back(name, std::move(values));
    }
    if (!at->run_ && !at->children_.empty()) {
        std::string why = "needs a command:";
        for (const auto& c : at->children_)
            why += (c == at->children_.front()  ? " "
                    : c == at->children_.back() ? " or "
                                                : ", ") +
                   c->name_;
        reading.error = why;
        return reading;
    }
    const auto& wanted = at->positionals_;
    if (plain.size() != wanted.size()) {
        std::vector<std::string> names;
        for (const Positional& p : wanted) names.push_back(p.name);
        if (plain.size() < wanted.size())
            reading.error = "needs " + joined(names);
        else if (wanted.empty())
            reading.error = "takes no arguments, and \"" + printable(plain.front()) + "\" is one";
        else
            reading.error = "takes only " + joined(names) + ", and \"" +
                            printable(plain[wanted.size()]) + "\" is one word too many";
        return reading;
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i].check)
            if (std::string why = wanted[i].check({plain[i]}); !why.empty()) {
                reading.error = wanted[i].name + ": " + why;
                return reading;
            }
        reading.arguments.arguments_.emplace_back(wanted[i].name, plain[i]);
    }
    return reading;
}

int Command::execute(const std::vector<std::string>& words, std::ostream& out,
                     std::ostream& err) const {
    const Reading reading = read(words);
    const Command& command = *reading.command;
    if (reading.help) {
        out << command.helpText();
        return 0;
    }
    if (!reading.error.empty()) {
        err << command.fullName() << ": " << reading.error << "\n"
            << command.usageText() << "Try '" << command.fullName() << " --help'.\n";
        return 2;
    }
    return command.run_ ? command.run_(reading.arguments) : 0;
}

}  // namespace eng::cli

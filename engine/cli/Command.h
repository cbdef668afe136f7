// SPDX-License-Identifier: MIT
#pragma once
// One command-line parser for a program and every command under it: a tree of commands, each
// with its flags, its arguments and its help, from which the usage lines, the --help texts and
// the manual page are all generated.
//
//   cli::Command program("tapper", "an idle game");
//   program.toggle("--headless", "no window");
//   cli::Command& store = program.subcommand("store", "look into the store");
//   store.flag("--data-dir", {"DIR"}, "the player's folder", setFolder).shared();
//   store.subcommand("set", "writes one key").argument("KEY", "its name").runs(setKey);
//   return program.execute(words, std::cout, std::cerr);
//
// Every flag of a command may stand before or after its command word, as --flag VALUE or
// --flag=VALUE; a value given as its own word never starts with "--" (that is taken for a
// forgotten value); "--" ends the flags; --help (-h) anywhere prints the help of the command the
// line names. A mistake prints what is wrong, the usage and a pointer to --help, exit code 2.

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng::cli {

/// What a line gave the command it named.
class Arguments {
  public:
    /// The argument of that name ("FILE"); empty when the line gave none.
    const std::string& operator[](std::string_view name) const;
    /// Whether the line used the flag.
    bool has(std::string_view flag) const;
    /// The first value of the flag's last use, or `fallback` when it was not used.
    std::string value(std::string_view flag, std::string fallback = {}) const;
    /// Every use of the flag, in the order given, each with its values.
    std::vector<std::vector<std::string>> uses(std::string_view flag) const;
    /// "tapper store set": the program and the command words that led here.
    const std::string& commandName() const { return commandName_; }

  private:
    friend class Command;
    std::string commandName_;
    std::vector<std::pair<std::string, std::string>> arguments_;
    std::vector<std::pair<std::string, std::vector<std::string>>> flags_;
};

/// Checks (and may take) a flag's or an argument's values; returns what is wrong, empty when they
/// are fine.
using Check = std::function<std::string(const std::vector<std::string>& values)>;
/// Carries a command out; returns the exit code.
using Run = std::function<int(const Arguments&)>;

class Command {
  public:
    explicit Command(std::string name, std::string summary = {});
    ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    /// The one-line summary: the list of commands and the manual page's NAME show it.
    Command& about(std::string summary);
    /// Paragraphs for the help after the usage: blank lines part them, lines starting with two
    /// spaces stand as written (examples), the rest is wrapped.
    Command& describe(std::string text);
    /// A word the command needs, in order ("FILE"), checked by `check` when given.
    Command& argument(std::string name, std::string help, Check check = {});
    /// A flag taking values named `values` ({"S", "FILE"}); `check` sees them, once per use.
    Command& flag(std::string name, std::vector<std::string> values, std::string help,
                  Check check = {});
    /// A flag without a value.
    Command& toggle(std::string name, std::string help, std::function<void()> onSeen = {});
    /// The flag just added also belongs to every command under this one.
    Command& shared();
    /// A titled part of the help and of the manual page ("Environment", "Files", "Keys"); a
    /// title given again adds its text to the part.
    Command& section(std::string title, std::string text);
    /// A command word under this one; returns it, to be given its own flags and run.
    Command& subcommand(std::string word, std::string summary);
    /// What the command does; a command without one needs one of its subcommands.
    Command& runs(Run run);

    /// Reads `words` (the program's name not among them), then prints the help, or what is
    /// wrong, or runs the command the words name; the exit code.
    int execute(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) const;

    /// The result of reading a line: the command it names and what it gave it, or what is wrong.
    struct Reading {
        const Command* command = nullptr;
        Arguments arguments;
        bool help = false;
        std::string error;
    };
    Reading read(const std::vector<std::string>& words) const;

    /// The help of this command, as --help prints it.
    std::string helpText() const;
    /// The usage lines alone ("Usage: ..."), as a mistake prints them.
    std::string usageText() const;
    /// The whole tree as a manual page in roff, of `section` ("6" for games), headed `source`
    /// ("tapper 1.0").
    std::string manPage(const std::string& section, const std::string& source) const;

    /// "tapper store set".
    std::string fullName() const;
    const std::string& name() const { return name_; }

  private:
    struct Flag {
        std::string name;
        std::vector<std::string> values;
        std::string help;
        Check check;
        bool shared = false;
    };
    struct Positional {
        std::string name;
        std::string help;
        Check check;
    };
    struct Section {
        std::string title;
        std::string text;
    };

    const Flag* ownFlag(std::string_view name) const;
    /// The flag as this command reads it: its own, else the nearest parent's shared one.
    const Flag* flagInScope(std::string_view name) const;
    /// Any flag of this command, its parents or the commands under it: how many values it takes.
    const Flag* flagAnywhere(std::string_view name) const;
    const Command* child(std::string_view word) const;
    /// The flags the help lists: its own, then the parents' shared ones not shadowed.
    std::vector<const Flag*> flagsInScope() const;
    /// "set KEY TYPE VALUE [--data-dir DIR]", without the parents' words.
    std::string usageTail() const;
    /// Every usage line under this command, each the full command.
    void usageLines(std::vector<std::string>& lines) const;
    void manCommands(std::ostream& out) const;

    std::string name_;
    std::string summary_;
    std::string description_;
    const Command* parent_ = nullptr;
    std::vector<Flag> flags_;
    std::vector<Positional> positionals_;
    std::vector<Section> sections_;
    std::vector<std::unique_ptr<Command>> children_;
    Run run_;
};

}  // namespace eng::cli

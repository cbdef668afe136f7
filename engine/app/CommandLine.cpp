#include "engine/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

#include "engine/base/Printable.h"
#include "engine/files/FileUtils.h"

namespace eng {
namespace {

/// Parses all of `text` as a finite T; false otherwise.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if (ec != std::errc() || ptr != end) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

// The calendar's four-digit years: a clock beyond them overflows the game's time arithmetic and
// names its files with nonsense dates.
constexpr double kEarliestClock = 0.0;
constexpr double kLatestClock = 253402300799.0;

std::string notA(const std::string& what, const std::string& text) {
    std::string message = "\"";
    message.append(printable(text)).append("\" is not ").append(what);
    return message;
}

}  // namespace

CommandLine::CommandLine() {
    addEngineFlags();
    for (const char* key :
         {"mouse = touch", "mouse wheel / touchpad = scroll a list", "Escape/Backspace = back",
          "F11 = full screen", "hold U = device upside down",
          "game controller: A = Enter, B = back, X = Space, Start = menu key,",
          "  d-pad / left stick = arrows (plugged in or out at any time)"})
        keys_.emplace_back(key);
}

void CommandLine::addFlag(std::string name, std::vector<std::string> arguments, std::string help,
                          Handler handler) {
    flags_.push_back({std::move(name), std::move(arguments), std::move(help), std::move(handler)});
}

void CommandLine::addSwitch(std::string name, std::string help, std::function<void()> onSeen) {
    addFlag(std::move(name), {}, std::move(help), [onSeen = std::move(onSeen)](const auto&) {
        onSeen();
        return std::string();
    });
}

void CommandLine::addEngineFlags() {
    LaunchOptions& o = options_;
    addSwitch("--headless",
              "no window: offscreen, software drawing, fixed 1/60 s steps, as fast as\n"
              "possible; needs --seconds or --frames; without --data-dir it plays on a\n"
              "fresh temporary data folder, removed at exit, and leaves the player's own",
              [&o] { o.headless = true; });
    addFlag("--seconds", {"S"}, "stop after S seconds of game time", [&o](const auto& a) {
        return parseNumber(a[0], o.seconds) && o.seconds > 0
                   ? ""
                   : notA("a positive number of seconds", a[0]);
    });
    addFlag("--frames", {"N"}, "stop after N frames", [&o](const auto& a) {
        return parseNumber(a[0], o.frames) && o.frames > 0 ? ""
                                                           : notA("a positive frame count", a[0]);
    });
    addFlag("--screenshot", {"FILE"}, "write the last frame as PNG", [&o](const auto& a) {
        o.screenshot = a[0];
        return std::string();
    });
    addFlag("--shot", {"S", "FILE"}, "write the frame at game time S as PNG (repeatable)",
            [&o](const auto& a) {
                ShotRequest shot{0.0, a[1]};
                if (!parseNumber(a[0], shot.time) || shot.time < 0)
                    return notA("a time in seconds", a[0]);
                o.shots.push_back(shot);
                return std::string();
            });
    addFlag("--input", {"FILE"},
            "replay input: lines of 'TIME tap X Y', 'TIME drag X0 Y0 X1 Y1 DURATION',\n"
            "'TIME back', 'TIME upsidedown on|off' (design units)",
            [&o](const auto& a) {
                o.inputFile = a[0];
                return std::string();
            });
    addFlag("--seed", {"N"}, "seed every random draw", [&o](const auto& a) {
        std::uint32_t seed = 0;
        if (!parseNumber(a[0], seed)) return notA("a seed from 0 to 4294967295", a[0]);
        o.seed = seed;
        return std::string();
    });
    addFlag("--clock", {"EPOCH"},
            "start the wall clock at that Unix time; it then moves with game time",
            [&o](const auto& a) {
                double epoch = 0;
                if (!parseNumber(a[0], epoch) || epoch < kEarliestClock || epoch > kLatestClock)
                    return notA("a Unix time from 0 (1970) to 253402300799 (the end of 9999)",
                                a[0]);
                o.clock = epoch;
                return std::string();
            });
    addFlag("--window", {"WxH"},
            "window (or headless surface) size in pixels, default 540x960 (a window: the\n"
            "size and place it had when the last run ended, brought inside the screen, or\n"
            "the first time the largest that fits it); wider than tall, the menus open in\n"
            "a panel beside the field",
            [&o](const auto& a) {
                const std::string& s = a[0];
                const std::size_t x = s.find('x');
                int w = 0;
                int h = 0;
                if (x == std::string::npos || !parseNumber(s.substr(0, x), w) ||
                    !parseNumber(s.substr(x + 1), h) || w < 16 || h < 16 || w > 16384 || h > 16384)
                    return notA("a size like 540x960", s);
                o.windowWidth = w;
                o.windowHeight = h;
                o.windowGiven = true;
                return std::string();
            });
    addFlag("--data-dir", {"DIR"},
            "keep every file of the player in DIR (default: the player's own folder;\n"
            "in a headless run a fresh temporary one)",
            [&o](const auto& a) {
                o.dataDir = a[0];
                return std::string();
            });
    addFlag("--lang", {"en|ko|ja"}, "use this language instead of the device's",
            [&o](const auto& a) {
                if (a[0] != "en" && a[0] != "ko" && a[0] != "ja") return notA("en, ko or ja", a[0]);
                o.language = a[0];
                return std::string();
            });
    addFlag(
        "--assets", {"DIR"},
        "root of the generated asset folders (default:\n" + FileUtils::instance().assetRoot() + ")",
        [&o](const auto& a) {
            o.assets = a[0];
            return std::string();
        });
    addSwitch("--help", "this text (also -h)", [&o] { o.help = true; });
}

void CommandLine::addCommand(std::string word, std::string arguments, std::string help,
                             CommandRun run) {
    commands_.push_back({std::move(word), std::move(arguments), std::move(help), std::move(run)});
}

void CommandLine::addKey(std::string key, std::string meaning) {
    keys_.push_back(std::move(key) + " = " + std::move(meaning));
}

const CommandLine::Flag* CommandLine::findFlag(const std::string& name) const {
    const std::string& wanted = name == "-h" ? "--help" : name;
    for (const Flag& f : flags_)
        if (f.name == wanted) return &f;
    return nullptr;
}

const CommandLine::Command* CommandLine::findCommand(const std::string& word) const {
    for (const Command& c : commands_)
        if (c.word == word) return &c;
    return nullptr;
}

bool CommandLine::parse(int argc, char** argv, int first, std::string& error) {
    for (int i = first; i < argc; ++i) {
        const std::string word = argv[i];
        if (!word.starts_with("-")) {
            const Command* command = findCommand(word);
            if (!command) {
                error = "unknown command \"" + printable(word) + "\"";
                for (const Command& c : commands_)
                    error += (&c == &commands_.front() ? " (commands: " : ", ") + c.word;
                if (!commands_.empty()) error += ")";
                return false;
            }
            command_.run = command->run;
            command_.words.assign(argv + first, argv + i);
            command_.words.insert(command_.words.end(), argv + i + 1, argv + argc);
            return true;
        }
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const Flag* flag = findFlag(name);
        if (!flag) {
            error = "unknown flag \"" + printable(name) + "\"";
            return false;
        }
        std::vector<std::string> args;
        if (equals != std::string::npos) {
            if (flag->arguments.empty()) {
                error = flag->name + " takes no value";
                return false;
            }
            args.push_back(word.substr(equals + 1));
        }
        while (args.size() < flag->arguments.size()) {
            if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {
                error = flag->name + " needs";
                for (const std::string& a : flag->arguments) error += " " + a;
                if (i + 1 < argc)
                    error += ", and \"" + printable(argv[i + 1]) + "\" is a flag, not " +
                             flag->arguments[args.size()];
                return false;
            }
            args.emplace_back(argv[++i]);
        }
        if (std::string e = flag->handler(args); !e.empty()) {
            error = flag->name + ": " + e;
            return false;
        }
    }
    return true;
}

std::string CommandLine::helpText(const std::string& program) const {
    constexpr std::size_t kColumn = 24;
    const auto entry = [&](std::ostringstream& out, const std::string& left,
                           const std::string& help) {
        out << left
            << (left.size() < kColumn ? std::string(kColumn - left.size(), ' ')
                                      : "\n" + std::string(kColumn, ' '));
        // A help of several lines keeps to its column.
        for (char c : help) out << c << (c == '\n' ? std::string(kColumn, ' ') : "");
        out << '\n';
    };
    std::ostringstream out;
    out << "Usage: " << program << " [FLAGS]\n";
    if (!commands_.empty())
        out << "       " << program
            << " [FLAGS] COMMAND ...\n\nCommands (COMMAND --help tells more):\n";
    for (const Command& c : commands_) entry(out, "  " + c.word + " " + c.arguments, c.help);
    out << "\nFlags:\n";
    for (const Flag& f : flags_) {
        std::string left = "  " + f.name;
        for (const std::string& a : f.arguments) left += " " + a;
        entry(out, left, f.help);
    }
    out << "\nA flag's value may also follow an '=': --data-dir=DIR, --shot=2 FILE.\n\nKeys:\n";
    for (const std::string& key : keys_) out << "  " << key << '\n';
    return out.str();
}

}  // namespace eng

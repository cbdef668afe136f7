#include "engine/app/Launcher.h"

#include <cstdio>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/base/AppIdentity.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Host.h"
#include "engine/time/Clock.h"
#include "engine/time/RandomEngine.h"

namespace eng {

int launch(int argc, char** argv, int first, AppDelegate& delegate, CommandLine& commandLine) {
    const std::string program = argc > 0 ? argv[0] : appIdentity().name;
    std::string error;
    if (!commandLine.parse(argc, argv, first, error)) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", program.c_str(), error.c_str(),
                     program.c_str());
        return 2;
    }
    if (const auto& command = commandLine.command(); command.run) return command.run(command.words);
    const LaunchOptions& o = commandLine.options();
    if (o.help) {
        std::fputs(commandLine.helpText(program).c_str(), stdout);
        return 0;
    }
    std::vector<ScriptEvent> script;
    if (!o.inputFile.empty()) {
        try {
            script = loadInputScript(o.inputFile);
        } catch (const InputScriptError& e) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
            return 2;
        }
    }
    if (!o.assets.empty()) FileUtils::instance().setAssetRoot(o.assets);
    if (!o.dataDir.empty()) host::setDataDir(o.dataDir);
    if (!o.language.empty()) host::setLanguageOverride(o.language);
    if (o.seed) seedRandomEngine(*o.seed);
    // A headless run keeps time by its frames, so its wall clock does too.
    if (o.clock)
        Clock::instance().useVirtualTime(*o.clock);
    else if (o.headless)
        Clock::instance().useVirtualTime(Clock::instance().now());
    return Application::run(delegate, o, std::move(script));
}

}  // namespace eng

// The yarvel executable: `yarvel [flags]` runs the app (for now the engine's test scene),
// `yarvel store ...` looks into the player's settings store.
#include <cstring>

#include "engine/app/CommandLine.h"
#include "engine/app/Launcher.h"
#include "engine/store/StoreCommand.h"
#include "engine/testscene/TestSceneApp.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "store") == 0)
        return eng::runStoreCommand(argc - 1, argv + 1);
    eng::CommandLine flags;
    eng::TestSceneApp app;
    return eng::launch(argc, argv, 1, app, flags);
}

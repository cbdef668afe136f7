// SPDX-License-Identifier: MIT
// The game service's files: any bytes as the local profile (cloud/profile.json) and as a saved
// slot. The profile is read at start, a score and an achievement are added, and a second start
// must read back the same scores and achievements; the slot is loaded and its text delivered
// as it is, or refused with a reason.
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/LocalGameService.h"
#include "tests/fuzz/FuzzPlayer.h"

namespace {

constexpr const char* kBoard = "fuzz board";
constexpr const char* kSlot = "gamedata";

class SlotAnswer : public GameServiceListener {
  public:
    void onGameData(const std::string& action, const std::string& slot, const std::string& data,
                    const std::string& error) override {
        ++answers;
        text = data;
        failure = error;
    }
    int answers = 0;
    std::string text, failure;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::preparePlayer();
    const std::string_view bytes = fuzz::textOf(data, size);
    const std::string folder = fuzz::dataDir() + "/cloud";
    // A damaged profile is kept aside under a new name; each input starts without the last's.
    std::filesystem::remove_all(folder);
    fuzz::putPlayerFile("cloud/profile.json", bytes);
    fuzz::putPlayerFile(std::string("cloud/") + kSlot + ".slot", bytes);

    LocalGameService first(folder);
    const long long best = first.bestScore(kBoard);
    first.submitScore(kBoard, best < std::numeric_limits<long long>::max() ? best + 1 : best);
    first.unlockAchievement(LocalGameService::achievementCatalogue().front());
    LocalGameService again(folder);
    if (again.bestScore(kBoard) != first.bestScore(kBoard)) std::abort();
    for (const std::string& name : LocalGameService::achievementCatalogue())
        if (again.isUnlocked(name) != first.isUnlocked(name)) std::abort();

    SlotAnswer answer;
    first.setListener(&answer);
    first.loadGameData(kSlot);
    first.deliverPending();
    if (answer.answers != 1) std::abort();
    if (answer.failure.empty() && answer.text != bytes) std::abort();
    if (!answer.failure.empty() && !answer.text.empty()) std::abort();
    first.setListener(nullptr);
    return 0;
}

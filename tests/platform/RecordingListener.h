// SPDX-License-Identifier: MIT
#pragma once
// A game-service listener that keeps every data answer it is given, in order.

#include <string>
#include <vector>

#include "platform/GameService.h"

struct Answer {
    std::string action, slot, data, error;
    bool operator==(const Answer&) const = default;
};

struct Recorder : GameServiceListener {
    std::vector<Answer> answers;
    void onGameData(const std::string& action, const std::string& slot, const std::string& data,
                    const std::string& error) override {
        answers.push_back({action, slot, data, error});
    }
};

// SPDX-License-Identifier: MIT
#pragma once
// The data tables the game cannot play without, checked before it starts: without the food table
// every food has 0 hit points and the days advance, and are saved, paying nothing.

#include <string>

/// What is wrong with the shipped tables under `assetRoot` ("... is missing", "... is empty",
/// "... holds no rows"), naming the file; empty when every table has rows.
std::string tableProblem(const std::string& assetRoot);

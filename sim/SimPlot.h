// SPDX-License-Identifier: MIT
#pragma once
// Draws a simulated play's best and current day, income and damage against game time into a PNG,
// with gnuplot.

#include <string>

/// Plots the CSV at `csvPath`, a play of `minutes`, into `pngPath`; false with `error` set when
/// gnuplot is missing or fails.
bool plotSimCsv(const std::string& csvPath, const std::string& pngPath, const std::string& title,
                long minutes, std::string& error);

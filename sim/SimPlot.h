// SPDX-License-Identifier: MIT
#pragma once
// Draws a simulated play's day and income against game time into a PNG, with gnuplot.

#include <string>

/// Plots the CSV at `csvPath` into `pngPath`; false with `error` set when gnuplot is missing or
/// fails.
bool plotSimCsv(const std::string& csvPath, const std::string& pngPath, const std::string& title,
                std::string& error);

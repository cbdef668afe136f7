// SPDX-License-Identifier: MIT
#pragma once
// The player the soak runs stand in for: taps on the food and now and then a swipe across it,
// as an --input script.

#include <string>

namespace soak {

struct TapPlan {
    /// Game seconds the script covers.
    double seconds = 0;
    /// A tap on the food this often.
    double tapEvery = 0.1;
    /// A swipe across the food in place of a tap this often.
    double swipeEvery = 5.0;
    /// This often, a popup that may be up is cancelled, the hero menu opened, the damage row
    /// bought a few times and the menu closed; 0 for never (the coins then only grow).
    double buyEvery = 0;
};

/// The plan as an --input script at `path`, from the end of the logo on. False when the file
/// could not be written.
bool writeTapScript(const std::string& path, const TapPlan& plan);

}  // namespace soak

// SPDX-License-Identifier: MIT
#pragma once
// The kinds of popup dialog; the number travels with the popup-close event.

enum class popuptype : int {
    popup_buff = 1,
    popup_offline = 2,
    popup_cloud_save = 3,
    popup_cloud_load = 4,
    popup_no_cloud_data = 5,
    popup_save_done = 6,
    popup_rebirth = 7,
    popup_rebirth_sure = 8,
    popup_really_exit = 9,
    popup_review = 10,
    popup_statistics = 11,
    /// Another device saved to the cloud since: both saves, and the player picks one.
    popup_cloud_conflict = 12,
};

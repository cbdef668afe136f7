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
};

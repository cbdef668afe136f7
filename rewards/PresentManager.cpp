#include "rewards/PresentManager.h"

std::string PresentManager::GetBuffIconFileName(int type) {
    static constexpr const char* kIcons[] = {"buff_1.png",
                                             "buff_time.png",
                                             "buff_autoattack.png",
                                             "buff_upsidedown.png",
                                             "buff_cube_autoattack.png",
                                             "buff_cube_goldbox.png",
                                             "buff_snow.png",
                                             "buff_rebirth.png",
                                             "buff_present_damage.png",
                                             "buff_present_coin.png"};
    if (type < 0 || type >= static_cast<int>(std::size(kIcons))) return kIcons[0];
    return kIcons[type];
}

// SPDX-License-Identifier: MIT
#include "platform/Adverts.h"

#ifndef YARVEL_ADVERT_SERVICE
#define YARVEL_ADVERT_SERVICE 0
#endif

namespace adverts {
bool available() {
    return YARVEL_ADVERT_SERVICE != 0;
}
}  // namespace adverts

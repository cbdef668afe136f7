// SPDX-License-Identifier: MIT
#include "ui/WebPages.h"

#ifndef YARVEL_MORE_GAMES_URL
#define YARVEL_MORE_GAMES_URL ""
#endif
#ifndef YARVEL_RATING_URL
#define YARVEL_RATING_URL ""
#endif
#ifndef YARVEL_REVIEW_URL
#define YARVEL_REVIEW_URL ""
#endif

namespace webpage {
std::string moreGames() {
    return YARVEL_MORE_GAMES_URL;
}
std::string rating() {
    return YARVEL_RATING_URL;
}
std::string review() {
    return YARVEL_REVIEW_URL;
}
}  // namespace webpage

#include "battle/Friend.h"

Friend* Friend::create(friendtype type) {
    auto* f = eng::autoreleased<Friend>();
    f->setTexture(GetFileName(type));
    if (!f->getTexture()) return nullptr;
    f->getTexture()->setNearestFilter(true);
    f->type_ = type;
    f->setVisible(false);
    return f;
}

std::string Friend::GetFileName(friendtype type) {
    return "friend_" + std::to_string(static_cast<int>(type) + 1) + ".png";
}

void Friend::SetLevel(int level) {
    level_ = level;
    setVisible(level_ > 0);
}

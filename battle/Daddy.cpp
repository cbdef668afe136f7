#include "battle/Daddy.h"

Daddy* Daddy::create() {
    auto* daddy = eng::autoreleased<Daddy>();
    daddy->setTexture("idle_1.png");
    if (!daddy->getTexture()) return nullptr;
    daddy->getTexture()->setNearestFilter(true);
    return daddy;
}

void Daddy::Update(float dt) {
    updateBuff(dt);
}

void Daddy::OnTouchBegan(eng::Vec2 location) {}

void Daddy::OnSwipe(eSWIPE direction) {}

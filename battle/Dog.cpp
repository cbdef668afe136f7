#include "battle/Dog.h"

#include "core/PixelSprite.h"

#include "world/DayManager.h"

Dog* Dog::create(dogtype type, float walkLimit) {
    auto* dog = eng::autoreleased<Dog>();
    if (!setPixelTexture(*dog, "dog_0.png")) return nullptr;
    dog->type_ = type;
    dog->walkLimit_ = walkLimit;
    dog->setAnchorPoint({0.5f, 0.f});
    if (type == dogtype::field_dog) {
        dog->setVisible(false);
        dog->setScale(16.f);
        dog->setPosition(100.f, 334.f - DayManager::getInstance()->GetHeightTuningValue());
        dog->setLocalZOrder(98);
    } else {
        dog->setScale(7.f);
        dog->setScaleX(-dog->getScaleX());
    }
    return dog;
}

void Dog::EnableThisDog() {
    enabled_ = true;
    if (type_ == dogtype::field_dog) setVisible(true);
}

void Dog::DisableThisDog() {
    enabled_ = false;
    if (type_ == dogtype::field_dog) setVisible(false);
}

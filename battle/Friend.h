#pragma once
// One of the five helpers; shown once hired (level above 0).

#include "engine/scene/Sprite.h"
#include "state/UpgradeTypes.h"

class GameScene;

class Friend : public eng::Sprite {
  public:
    /// A new friend of that kind, or nullptr when its image cannot be loaded.
    static Friend* create(friendtype type);
    /// "friend_%d.png" with type + 1.
    static std::string GetFileName(friendtype type);
    /// The friend's localised name.
    static std::string GetTitle(friendtype type);
    /// The friend's multiplier at `level` (0 when not hired).
    static int GetBonusValue(friendtype type, int level);

    void setScene(GameScene* scene) { scene_ = scene; }
    friendtype getType() const { return type_; }
    int getLevel() const { return level_; }
    /// Stores the level; shown above 0, hidden otherwise.
    void SetLevel(int level);

    void Update(float dt) {}
    void OnTap(eng::Vec2 location) {}

  private:
    GameScene* scene_ = nullptr;
    friendtype type_ = friendtype::bow_guy;
    int level_ = 0;
};

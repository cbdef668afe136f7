#pragma once
// Music and sound effects, with the player's two mute choices.

#include "app/SceneManager.h"

class SoundManager : public SceneManager {
  public:
    static SoundManager* getInstance() { return sceneManagerInstance<SoundManager>(); }

    /// Loads every track and effect ahead of use (at launch).
    void Preload();
    /// Starts the background music.
    void PlayBGM();
    void PlayPresentBoxOpen();
};

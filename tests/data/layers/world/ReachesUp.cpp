// A source file of the field that names the scene above it.
#include "app/GameScene.h"

#include "battle/FoodManager.h"

#pragma once
#include "battle/Loop.h"

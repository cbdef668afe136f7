#pragma once
#include "world/Loop.h"

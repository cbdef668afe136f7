#pragma once
#include "ui/RectButton.h"

#include "core/Marked.h"

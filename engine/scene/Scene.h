// SPDX-License-Identifier: MIT
#pragma once
// The root of a drawn tree. The app layer makes one scene the running one by calling its
// `onEnter()` (and `onExit()` when it leaves); everything under it then runs.

#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
  public:
    /// A scene covering `size` design units (usually the visible size), anchored bottom left.
    static Scene* create(Size size);
    explicit Scene(Size size);
};

}  // namespace eng

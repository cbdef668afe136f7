#include "ui/MenuManager.h"

void MenuManager::ShowMenu(int menu) {
    if (menu < 0 || menu >= kMenuCount) return;
    openMenu_ = menu;
}

void MenuManager::CloseMenu() {
    openMenu_ = kNoMenu;
}

void MenuManager::AddPopupDialog(eng::Node* popup) {
    if (popup) popups_.emplace_back(popup);
}

void MenuManager::closeAllPopupDialog() {
    std::vector<eng::Ref<eng::Node>> closing;
    closing.swap(popups_);
    for (const auto& popup : closing) popup->removeFromParent();
}

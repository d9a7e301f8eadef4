#pragma once
// A popup listing the label's apps, each opening its store page. Kept for the sibling-apps feature's
// variants; nothing in this game opens it.
#include "ui/UIPopup.h"

#include "engine/core/Object.h"

#include <vector>

class UIMoreGamesPopupItem;

class UIMoreGamesPopup : public UIPopup {
public:
    std::vector<engine::Ref<UIMoreGamesPopupItem>> items;

    void Start() override;
};

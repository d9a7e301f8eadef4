#pragma once
// The item at the top of the classic map: the way into the split-word mode once it opens (or its locked
// promise from chapter 41 on), otherwise the label's other games.
#include "puzzle/UIMapScrollingListItem.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class UIMapMore : public UIMapScrollingListItem {
public:
    float size = 400.0f;
    engine::Ref<engine::GameObject> moreGames;
    engine::Ref<engine::Button> moreGamesButton;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::GameObject> mixUp, mixUpLocked, mixUpUnlocked;
    engine::Ref<engine::Button> playNowbutton;
    engine::Ref<engine::GameObject> siblingAdvertEnglish;
    template <class V> void Fields(V& v) {
        v("size", size);
        v("moreGames", moreGames);
        v("moreGamesButton", moreGamesButton);
        v("message", message);
        v("mixUp", mixUp);
        v("mixUpLocked", mixUpLocked);
        v("mixUpUnlocked", mixUpUnlocked);
        v("playNowbutton", playNowbutton);
        v("siblingAdvertEnglish", siblingAdvertEnglish);
    }

    void RemapReferences(const engine::CloneMap& map) override;
    void Init();
    float GetSize() override { return size; }
    void Refresh() override;
    void OnPlayNowButton();
    // Only while the other games are loaded.
    void OnMoreGamesButton();
};

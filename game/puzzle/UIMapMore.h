#pragma once
// The item at the top of the classic map: the way into the split-word mode once it opens (or its locked
// promise from chapter 41 on), otherwise the label's other games; in English, once a split-word puzzle is
// solved, an advert for one of the label's word games whose store page a tap opens.
#include "puzzle/UIMapScrollingListItem.h"

class TouchBox;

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
    engine::Ref<TouchBox> touchBox;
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
        v("touchBox", touchBox);
    }

    void RemapReferences(const engine::CloneMap& map) override;
    void Init();
    float GetSize() override { return size; }
    void Refresh() override;
    void OnPlayNowButton();
    // Only while the other games are loaded.
    void OnMoreGamesButton();
    void OnSiblingAdvert();
};

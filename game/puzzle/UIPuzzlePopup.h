#pragma once
// The popup a tap on a map's puzzle button opens: the clue picture, how far the player has got, and what
// opening the puzzle costs (nothing for a free, unlocked, started or boss puzzle; a token price
// otherwise; or a video offer). The home screen sets the numbers, shows it and acts on its code.
#include "puzzle/PuzzleTextureSlot.h"
#include "ui/UIPopup.h"

#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
} // namespace engine

class UIPuzzlePopup : public UIPopup {
public:
    static constexpr int PLAY = 1;
    static constexpr int VIEW = 2;
    static constexpr int REPLAY = 3;

    // Set by the caller before Show.
    int chapterNumber = 0;
    int puzzleNumber = 0;
    bool shardplay = false;

    // Set in the scene.
    engine::Ref<engine::RawImage> clueImage;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Image> infoTextBannerImage;
    engine::Sprite bannerSpriteNormal;
    engine::Sprite bannerSpriteBoss;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> playButtonText;
    engine::Ref<engine::Image> tokenImage;
    engine::Ref<engine::Text> tokenText;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Button> videoButton;
    // The buttons of a finished puzzle (view and replay).
    engine::Ref<engine::GameObject> gridLayoutGroup;
    engine::Ref<engine::GameObject> viewButton;
    template <class V> void Fields(V& v) {
        v("clueImage", clueImage);
        v("infoText", infoText);
        v("infoTextBannerImage", infoTextBannerImage);
        v("bannerSpriteNormal", bannerSpriteNormal);
        v("bannerSpriteBoss", bannerSpriteBoss);
        v("playButton", playButton);
        v("playButtonText", playButtonText);
        v("tokenImage", tokenImage);
        v("tokenText", tokenText);
        v("costText", costText);
        v("videoButton", videoButton);
        v("gridLayoutGroup", gridLayoutGroup);
        v("viewButton", viewButton);
    }

    // The tokens the player pays to open the puzzle now, 0 when it opens free (free, unlocked, started,
    // completed or a boss). The popup shows exactly this price and the play handler takes exactly it.
    static int TokenCostToPlay(int puzzleNumber, bool shardplay);

    void Show() override;
    void OnHide() override;

private:
    PuzzleTextureSlot picture_;
};

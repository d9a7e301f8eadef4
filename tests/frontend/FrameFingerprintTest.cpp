// The window skips drawing a frame whose fingerprint matches the one shown: every change a player could
// see must change it, and an unchanged frame must keep it.
#include "frontend/FrameFingerprint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/image/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

// Each case applies one change to a shared scene, expects a different fingerprint, then undoes it
// and expects the first fingerprint back. The undo step also shows that the value depends on the
// scene's present state and not on how it got there.
TEST(FrameFingerprint, ChangesWithEveryVisibleChangeAndOnlyThen) {
    Player player;
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>()->SizeDelta({1080, 1920});
    root->AddComponent<Canvas>();
    auto add = [&](const char* name) {
        GameObject* o = GameObject::Create(name, root);
        o->AddComponent<RectTransform>()->SizeDelta({200, 100});
        return o;
    };
    auto* image = add("Image")->AddComponent<Image>();
    image->sprite = "map_open";
    auto* text = add("Text")->AddComponent<Text>();
    text->text = "12";
    auto* raw = add("Picture")->AddComponent<RawImage>();
    // The draw list is requested again on each call, so the lambda sees edits made since the last
    // one without running a frame.
    auto fingerprint = [] { return frontend::FrameFingerprint::Of(Canvas::FrameDrawList()); };

    const std::uint64_t still = fingerprint();
    EXPECT_EQ(fingerprint(), still) << "nothing changed";
    struct Case {
        const char* change;
        std::function<void()> apply, undo;
    };
    // An undo must restore exactly what the scene had when `still` was taken. Colour, fill, font
    // size and best fit aren't set above, so their undo values have to equal the components'
    // defaults; if a default changes, the matching undo must change too.
    const Case cases[] = {
        {"moved",
         [&] {
             image->rectTransform()->AnchoredPosition({1, 0});
         },
         [&] {
             image->rectTransform()->AnchoredPosition({0, 0});
         }},
        {"recoloured", [&] { image->color.g = 0.5f; }, [&] { image->color.g = 1.0f; }},
        {"another sprite", [&] { image->sprite = "map_locked"; }, [&] { image->sprite = "map_open"; }},
        {"filled", [&] { image->fillAmount = 0.5f; }, [&] { image->fillAmount = 1.0f; }},
        {"new words", [&] { text->text = "13"; }, [&] { text->text = "12"; }},
        {"bigger text", [&] { text->fontSize = 40; }, [&] { text->fontSize = 14; }},
        {"fitted to its rect", [&] { text->bestFit = true; }, [&] { text->bestFit = false; }},
        {"a picture arrived", [&] { raw->texture = std::make_shared<Texture>(2, 2); },
         [&] { raw->texture.reset(); }},
        {"hidden", [&] { text->gameObject()->SetActive(false); },
         [&] { text->gameObject()->SetActive(true); }},
    };
    // The cases run in order on the same objects, so a change left in place would also upset the
    // comparisons of the cases after it.
    for (const Case& c : cases) {
        c.apply();
        EXPECT_NE(fingerprint(), still) << c.change;
        c.undo();
        EXPECT_EQ(fingerprint(), still) << c.change << ", undone";
    }
    // maxSize is tested with best fit on, against a new baseline, because turning best fit on
    // changes the fingerprint by itself.
    text->bestFit = true;
    const std::uint64_t fitted = fingerprint();
    text->maxSize = 80;
    EXPECT_NE(fingerprint(), fitted) << "fitted up to a larger size";
}

// Changes no one can see leave the picture as it is: a colour moving less than one level of the eight bits
// drawn, and a graphic moved or recoloured while fully transparent (a fade at its end).
TEST(FrameFingerprint, KeepsForChangesThatDrawTheSamePixels) {
    Player player;
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>()->SizeDelta({1080, 1920});
    root->AddComponent<Canvas>();
    GameObject* o = GameObject::Create("Glow", root);
    o->AddComponent<RectTransform>()->SizeDelta({200, 100});
    auto* glow = o->AddComponent<Image>();
    auto fingerprint = [] { return frontend::FrameFingerprint::Of(Canvas::FrameDrawList()); };

    std::uint64_t shown = fingerprint();
    // In eight bits, 0.9996 * 255 is about 254.9, which rounds to the same 255 as full green.
    // Cutting off the fraction would give 254 and a different fingerprint.
    glow->color.g = 1.0f - 0.0004f;
    EXPECT_EQ(fingerprint(), shown) << "less than a level darker";
    // This is compared with the full green baseline: 0.9 * 255 is about 229.5, some 25 levels
    // lower.
    glow->color.g = 0.9f;
    EXPECT_NE(fingerprint(), shown) << "visibly darker";

    glow->color.a = 0.0f;
    // The baseline is taken again after alpha reaches zero, so the next check covers only the move
    // and the new red value, not the fade itself.
    shown = fingerprint();
    glow->rectTransform()->AnchoredPosition({40, 0});
    glow->color.r = 0.2f;
    EXPECT_EQ(fingerprint(), shown) << "moved and recoloured while transparent";
    // The move and the red value are still in place, so raising alpha brings them into view along
    // with the image.
    glow->color.a = 0.5f;
    EXPECT_NE(fingerprint(), shown) << "faded in";
}

/*
 * Builds a scene in which reward effects and the completed-puzzle popup can run without a screen,
 * and gives tests the means to drive it. BuildAll is the entry point: it sets up the inherited
 * progress world, then the canvas, the counters, the pools and the spawners that tie them
 * together, and last the popup. The raw pointers are null until then and point at components owned
 * by the scene's objects. Tests advance time with Seconds or RunUntil, and read the outcome from
 * the pools, the pending amounts and results.
 */
#pragma once
// A headless main scene with the save store, currency and map, a canvas holding the top bar's two
// counters, both reward spawners with their pools, and a puzzle-completed popup laid out as the game
// lays it out (body, background, content with the picture, rewards, question and main button).
#include "game/puzzle/ProgressWorld.h"

#include "foundation/Settings.h"
#include "foundation/audio/Sfx.h"
#include "foundation/audio/SfxPlayer.h"
#include "foundation/text/StringTable.h"
#include "puzzle/UIPuzzleCompletedPopup.h"
#include "ui/TouchBox.h"
#include "ui/UICoinRewardPool.h"
#include "ui/UIPopupContent.h"
#include "ui/UIRewardAmount.h"
#include "ui/UIRewardAmountPool.h"
#include "ui/UIRewardAmountSpawner.h"
#include "ui/UIRewardSpawner.h"
#include "ui/UITokenRewardPool.h"
#include "ui/UITouchBox.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>

// A reward popup with the rewarded video played by the test: whether one is ready, whether it starts, and
// the answer it gives when the test dismisses it.
template <class Popup> struct ScriptedVideo : Popup {
    // Changing this between calls lets a test make the video come or go while the popup is up.
    bool ready = true;
    bool starts = true;
    std::function<void(bool)> dismiss;

    bool CanShowVideo() const override { return ready; }
    // A refused start returns false and drops the callback uncalled; an accepted one keeps it
    // until Dismiss, so the test decides how long the video lasts.
    bool ShowVideo(std::function<void(bool)> onDismissed) override {
        if (!starts) return false;
        dismiss = std::move(onDismissed);
        return true;
    }
    void Dismiss(bool paid) {
        // The stored callback is emptied before it is called, so a callback that starts another
        // video can store a new one without losing it. A second Dismiss in a row finds nothing and
        // does nothing.
        auto call = std::exchange(dismiss, {});
        if (call) call(paid);
    }
};
using ScriptedVideoPopup = ScriptedVideo<UIPuzzleCompletedPopup>;

struct RewardsWorld : ProgressWorld {
    engine::GameObject* canvas = nullptr;
    engine::RectTransform* coinCounter = nullptr;
    engine::RectTransform* tokenCounter = nullptr;
    UIRewardSpawner* spawner = nullptr;
    UIRewardAmountSpawner* amountSpawner = nullptr;
    UICoinRewardPool* coinPool = nullptr;
    UITokenRewardPool* tokenPool = nullptr;
    UIRewardAmountPool* amountPool = nullptr;
    ScriptedVideoPopup* popup = nullptr;
    // Action codes in the order the popup finished hiding. A code arrives only after the fade, so
    // a test has to run frames between the press and the check.
    std::vector<int> results;

    // The position is relative to the parent, so moving a parent takes its children along.
    static engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent,
                                       engine::Vector2 pos, engine::Vector2 size) {
        auto* rt = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
        rt->AnchoredPosition(pos);
        rt->SizeDelta(size);
        return rt;
    }
    static engine::RectTransform* Fill(const std::string& name, engine::GameObject* parent) {
        auto* rt = Rect(name, parent, {0, 0}, {0, 0});
        rt->Stretch();
        return rt;
    }
    // Parents the pool to the canvas, so the canvas has to exist first. The template is switched
    // off so that it neither shows nor counts as an item in flight.
    template <class Pool, class Item> Pool* MakePool(const std::string& name, int count) {
        auto* pool = engine::GameObject::Create(name, canvas)->AddComponent<Pool>();
        engine::RectTransform* item = Rect(name + "Template", pool->gameObject(), {0, 0}, {80, 80});
        item->gameObject()->AddComponent<engine::Image>();
        item->gameObject()->AddComponent<engine::CanvasGroup>();
        pool->originalObject = item->gameObject()->AddComponent<Item>();
        item->gameObject()->SetActive(false);
        // Set after AddComponent but before any frame has run, so it is in place for the pool's
        // start step.
        pool->initialCount = count;
        return pool;
    }

    // The effects player, as the main scene builds it; what it plays is recorded.
    void AddAudio() {
        // BuildAll leaves sound out, so a test that listens for effects calls this itself and then
        // reads Played.
        engine::Audio::Backend(nullptr);
        // The folder is set before AddClips, which is given only clip names.
        engine::AudioClip::Folder(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets" / "Audio");
        world->Add<Settings>("Settings");
        auto* sfx = engine::GameObject::Create("Sfx");
        sfx->AddComponent<engine::AudioSource>();
        sfx->AddComponent<SfxPlayer>()->AddClips(Sfx::ClipNames());
        sfx->AddComponent<Sfx>();
    }
    static std::vector<std::string> Played() { return engine::Audio::Recorder()->Played(); }

    // Managers, canvas, spawners and popup; the start steps run in the first frames.
    void BuildAll(bool withPopup = true) {
        Build();
        world->Add<StringTable>("StringTable")->Init("english");
        // Made before the counters, pools and popup, since all of them are created as its
        // children.
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        coinCounter = Rect("Coins", canvas, {-300, 880}, {200, 80});
        tokenCounter = Rect("Tokens", canvas, {300, 880}, {200, 80});
        coinPool = MakePool<UICoinRewardPool, UICoinReward>("CoinPool", 10);
        tokenPool = MakePool<UITokenRewardPool, UITokenReward>("TokenPool", 10);
        // Built by hand instead of through MakePool, because this template carries a Text that
        // must be wired into the item, and no Image.
        amountPool = engine::GameObject::Create("AmountPool", canvas)->AddComponent<UIRewardAmountPool>();
        {
            auto* item = Rect("AmountTemplate", amountPool->gameObject(), {0, 0}, {200, 80});
            item->gameObject()->AddComponent<engine::CanvasGroup>();
            auto* amount = item->gameObject()->AddComponent<UIRewardAmount>();
            amount->text = item->gameObject()->AddComponent<engine::Text>();
            amountPool->originalObject = amount;
            item->gameObject()->SetActive(false);
        }
        auto* effects = Fill("RewardEffects", canvas);
        spawner = effects->gameObject()->AddComponent<UIRewardSpawner>();
        // The targets are the counters' own transforms, so a test that moves a counter moves the
        // target of later launches too.
        spawner->coinTarget = engine::Transform::Of(coinCounter->gameObject());
        spawner->tokenTarget = engine::Transform::Of(tokenCounter->gameObject());
        spawner->coinRewardPool = coinPool;
        spawner->tokenRewardPool = tokenPool;
        amountSpawner = effects->gameObject()->AddComponent<UIRewardAmountSpawner>();
        // Shares the icon spawner's targets, so the "+N" text rises at the counter the icons fly
        // to.
        amountSpawner->coinTransform = spawner->coinTarget;
        amountSpawner->tokenTransform = spawner->tokenTarget;
        amountSpawner->rewardAmountPool = amountPool;

        // With withPopup false the popup pointer stays null, and ShowPopup must not be called.
        if (withPopup) BuildPopup();
    }

    void BuildPopup() {
        // Parked 4000 units up on a canvas with a reference height of 1920, so it is out of view
        // before it is shown.
        auto* rt = Rect("PuzzleCompletedPopup", canvas, {0, 4000}, {1080, 1920});
        auto* body = Fill("Body", rt->gameObject());
        body->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* background = Fill("Background", body->gameObject());
        background->gameObject()->AddComponent<engine::Image>();
        background->gameObject()->AddComponent<TouchBox>();
        background->gameObject()->AddComponent<UITouchBox>();
        auto* content = Rect("Content", body->gameObject(), {0, 0}, {900, 1200});
        content->gameObject()->AddComponent<UIPopupContent>();
        popup = rt->gameObject()->AddComponent<ScriptedVideoPopup>();
        // The background fills the whole body, so touches beside the content land on it.
        popup->touchBoxSceneObject = background->gameObject();
        popup->clueImage = Rect("Picture", content->gameObject(), {0, 250}, {500, 500})
                               ->gameObject()
                               ->AddComponent<engine::RawImage>();
        // Shares the picture's centre and is 600 wide against 500, so it reaches 50 units beyond
        // the picture on each side.
        popup->rosette = Rect("Rosette", content->gameObject(), {0, 250}, {600, 600})->gameObject();
        popup->infoText = Rect("Info", content->gameObject(), {0, -100}, {800, 80})
                              ->gameObject()
                              ->AddComponent<engine::Text>();
        // Makes one reward's icon with its amount below it, and fills the popup's three matching
        // references through the parameters, so coin and token can't end up laid out differently.
        auto reward = [&](const char* name, float x, engine::Ref<engine::Image>& image,
                          engine::Ref<engine::Text>& text, engine::Ref<engine::Transform>& spawnPos) {
            auto* r = Rect(name, content->gameObject(), {x, -250}, {200, 200});
            image = r->gameObject()->AddComponent<engine::Image>();
            text = Rect("Amount", r->gameObject(), {0, -120}, {200, 80})
                       ->gameObject()
                       ->AddComponent<engine::Text>();
            // The icon's own transform is the spawn position, so flying rewards leave from the
            // picture the player sees.
            spawnPos = engine::Transform::Of(r->gameObject());
        };
        // The centres are 240 apart and each icon is 200 wide, which leaves a gap of 40 between
        // them.
        reward("Coin", 120, popup->coinImage, popup->coinText, popup->coinSpawnPos);
        reward("Token", -120, popup->tokenImage, popup->tokenText, popup->tokenSpawnPos);
        popup->watchVideoSubGroup =
            Rect("Question", content->gameObject(), {0, -100}, {800, 200})->gameObject();
        auto* main = Rect("MainButton", content->gameObject(), {0, -480}, {500, 140});
        main->gameObject()->AddComponent<engine::Image>();
        popup->mainButton = main->gameObject()->AddComponent<engine::Button>();
        popup->mainButtonText = Fill("Label", main->gameObject())->gameObject()->AddComponent<engine::Text>();
        // As the facade does: any code hides the popup, and the code is told once it has faded.
        popup->SetAction([this](int code) { popup->Hide([this, code] { results.push_back(code); }); });
    }

    // A finished classic puzzle's rewards, shown as the facade shows them.
    void ShowPopup(int chapter, int puzzle, int coins, int tokens, bool shardplay = false) {
        // Every field is written on each call, so nothing carries over from an earlier showing;
        // shardplay goes back to false unless it is asked for.
        popup->chapterNumber = chapter;
        popup->puzzleNumber = puzzle;
        popup->coins = coins;
        popup->tokens = tokens;
        popup->shardplay = shardplay;
        popup->Show();
    }

    // Runs frames until the condition holds (at most `limit` seconds); true when it did.
    bool RunUntil(const std::function<bool()>& condition, double limit = 20.0) {
        // The default of 20 seconds gives 1200 frames. The condition is tested before each frame,
        // so one that already holds costs no frame at all.
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (condition()) return true;
            world->Frames(1);
        }
        // One more look, for a condition that came true in the very last frame.
        return condition();
    }
    // Rounds to the nearest frame: 0.05 s gives 3. Plain truncation would lose a frame whenever
    // the product falls just below a whole number.
    void Seconds(double s) { world->Frames(static_cast<int>(s * 60 + 0.5)); }

    // An empty reference counts as not shown, and so does an object that is on itself but sits
    // under a parent that is off.
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->ActiveInHierarchy(); }
    template <class C> bool Shown(const engine::Ref<C>& c) const {
        return c && c->gameObject()->ActiveInHierarchy();
    }

    int PendingCoins() const { return Pending(currency->gameSaveData->pendingCoins); }
    int PendingTokens() const { return Pending(currency->gameSaveData->pendingTokens); }
    // A missing entry reads as 0, so callers can't tell it from a stored 0. Only the amount
    // waiting under PuzzleFinished is looked at; other pending ids are ignored.
    static int Pending(const IntKeyedMap<Currency::PendingId, int>& map) {
        auto it = map.find(Currency::PendingId::PuzzleFinished);
        return it == map.end() ? 0 : it->second;
    }
};

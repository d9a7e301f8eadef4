#pragma once
// The quick-start offer when a puzzle opens: the first letter of every word, for free (the first offer,
// an OK button), for coins or for a video. It is not in the registry: it records itself in `popup` when
// it wakes. The facade sets the price and the buttons before each show; the choice is logged with the
// offer's variant before the facade reports it.
#include "ui/UIPopup.h"

#include "engine/core/Object.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

class UIQuickStartPopup : public UIPopup {
public:
    static constexpr int OK = 1;
    static constexpr int COINS = 2;
    static constexpr int VIDEO = 3;
    // Buttons
    static constexpr int OkButton = 1;
    static constexpr int CoinsButton = 2;
    static constexpr int VideoButton = 4;

    static inline engine::Ref<UIQuickStartPopup> popup;
    int Coins = 0;
    int ButtonFlags = 0;
    int playerCoinsBefore = 0;

    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::GameObject> coinsButton;
    engine::Ref<engine::GameObject> videoButton;
    engine::Ref<engine::GameObject> okButton;

    void Awake() override {
        UIPopup::Awake();
        popup = this;
    }
    void Show() override;
    void InvokeAction(int result) override;

    // The analytics variant of the buttons on offer ("" with none), and the bucket of a coin balance.
    static std::string Variant(int buttonFlags);
    static const char* CoinsBucket(int coins);

    template <class V> void Fields(V& v) {
        v("coinsText", coinsText);
        v("coinsButton", coinsButton);
        v("videoButton", videoButton);
        v("okButton", okButton);
    }
};

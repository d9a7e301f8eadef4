#pragma once
// The root of the game's UI. It picks the first screen after start-up (the tutorial puzzle for a new
// player, otherwise the home screen), answers the top bar's buttons, plays the forward or back sound of
// every popup button, owns the switch for all touch input, and is the game's side of the support desk:
// the metadata that goes with every help view, the currency change log, and support attachments that
// grant currency, remove adverts or move a player forward.
#include "devtools/IControlPanelDrawer.h"
#include "economy/Currency.h"
#include "economy/CurrencyType.h"
#include "foundation/Singleton.h"
#include "online/HSXAttachment.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class EventSystem;
class GameObject;
} // namespace engine
class Progress;
class UIPopup;

class UIMain : public Singleton<UIMain>, public IControlPanelDrawer {
public:
    // The body of a support attachment. Members the text lacks stay 0 or false.
    struct HelpshiftAttachmentObject {
        int addCoins = 0;
        int addTokens = 0;
        bool disableAds = false;
        int gotoChapter = 0;
        int gotoMixUpChapter = 0;

        template <class V> void Fields(V& v) {
            v("addCoins", addCoins);
            v("addTokens", addTokens);
            v("disableAds", disableAds);
            v("gotoChapter", gotoChapter);
            v("gotoMixUpChapter", gotoMixUpChapter);
        }
    };
    using Metadata = std::vector<std::pair<std::string, std::string>>;

    // The tutorial's puzzle, opened first for a new player.
    static constexpr int TutorialPuzzle = 8;
    // The most coins or tokens one attachment grants.
    static constexpr int MaxGrant = Currency::MaxGrant;
    static constexpr int CurrencyLogMaxEntries = 300;

    // Found among the root's children at start; its enabled flag is the UI's input switch.
    engine::Ref<engine::EventSystem> eventSystem;

    void Start() override;
    void OnDestroy() override;

    // Debug page: switches for the screens' main objects, and the drag threshold of the input.
    void Init() override;
    void Draw(const engine::Rect& rect) override;

    // Turns every touch of the UI on or off.
    static void EventSystemEnabled(bool enabled);
    static bool IsEventSystemEnabled();

    // ---- Support desk ----
    // The metadata of one help view; also sets the desk's tags.
    Metadata CreateMeta(const std::string& context, const std::vector<std::string>* extraTags = nullptr);
    void ShowSingleFAQ(const std::string& id, const std::string& context);
    void ShowHelp(const std::string& singleFAQId = {});
    void ShowConversationForDeleteAccount();

    // ---- Top bar ----
    void OnMenuBarModeButtonClick();
    void OnMenuBarHomeButtonClick();
    void OnMenuBarSettingsButtonClick();
    void OnMenuBarTokensButtonClick();
    void OnMenuBarCoinsButtonClick();

    void OnPopupInvokedAction(UIPopup* popup, int result);

    // ---- Currency log and attachments ----
    void Currency_onBalanceChanged(CurrencyType type, int from, int to);
    // "500+25=525"; none when nothing changed.
    static std::optional<std::string> CurrencyLogText(int from, int to);
    void HSXAttachment_OnAttachmentEvent(const HSXAttachment::OnAttachmentEventParameters& parameters);
    // Applies a grant once: its currency and no-ads parts and the attachment's mark land in one flush;
    // a grant with chapter jumps stays pending until they have run or been skipped. False when the text
    // is no grant.
    bool HS_OnClickedJsonAttachmentEvent(const std::string& json, const std::string& id, int clicks);

    // A new player: chapter 1 with the tutorial's puzzle neither opened nor completed.
    static bool IsNewPlayer(const Progress& progress);

    engine::Routine GotoChapterCR(int chapter);
    engine::Routine GotoChapterMixUpCR(int chapter);

private:
    engine::Ref<engine::GameObject> _background;
    static engine::EventSystem* SwitchedSystem();
    engine::Routine StartCR();
    engine::Routine DealWithJson(std::string json, std::string fileId, bool paid);
    // The string id that tells the player why a support link was refused.
    static const char* RefusalTextId(HSXAttachment::Refusal refusal);
    engine::Routine TellRefusalCR(HSXAttachment::Refusal refusal);
    engine::Routine JumpsCR(int chapter, int mixUpChapter, std::string fileId);
    // The attachment's record and the game's records written and flushed together.
    static void FlushGrant();
    void ShowFirstScreen();
    static bool CanMovePlayerNow();
    static int Capped(int amount);
    // Subscriptions to static events, each undone by Clear.
    class Subscriptions {
    public:
        template <class... A, class F> void Add(engine::Event<A...>& event, F&& handler) {
            engine::EventToken token = event.Subscribe(std::forward<F>(handler));
            undo_.push_back([&event, token] { event.Unsubscribe(token); });
        }
        void Clear() {
            for (auto& undo : undo_)
                undo();
            undo_.clear();
        }
        ~Subscriptions() { Clear(); }

    private:
        std::vector<std::function<void()>> undo_;
    };

    Subscriptions tokens_;
    static inline engine::Ref<engine::EventSystem> lastSystem_;
    bool currencyLogSubscribed_ = false;
};

/*
 * Checks what the root UI does at start-up and in answer to events: which screen comes first, the
 * currency log, grants and chapter jumps that come through the support desk, button sounds and the
 * help metadata. The fixture puts a scripted desk behind HSX, and Attach raises the attachment
 * event directly, so those tests go straight to the handling of the json. Tests call Build and
 * then PastStartUp to get beyond the start-up wait, and read the results from balances, progress,
 * popups and the desk's record of calls.
 */
#include "HomeFixture.h"

#include "ads/Ads.h"
#include "foundation/audio/Sfx.h"
#include "foundation/audio/SfxPlayer.h"
#include "online/HSX.h"
#include "online/HSXAttachment.h"

#include "game/online/SupportStandIns.h"

#include "engine/app/SystemInfo.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

class UIMainTest : public HomeFixture {
protected:
    void SetUp() override {
        standIns = std::make_unique<SupportStandIns>();
        desk = standIns->desk;
        HomeFixture::SetUp();
    }
    void TearDown() override {
        HomeFixture::TearDown();
        standIns.reset();
    }
    HSX* Desk() const { return HSX::Instance(); }
    std::vector<std::string> Log(const std::string& key) const {
        auto it = Desk()->saveData.eventsDic.find(key);
        return it == Desk()->saveData.eventsDic.end() ? std::vector<std::string>{} : it->second;
    }
    std::unique_ptr<SupportStandIns> standIns;
    platform::ScriptedSupportDesk* desk = nullptr;
    // Counts the attachments raised: it gives each a file id of its own and is the number of
    // CloseSession calls the grant test expects so far.
    int attachments = 0;
    // An entry's text, after its "<en-GB time> ".
    static std::string Text(const std::string& entry) { return entry.substr(entry.rfind(' ') + 1); }

    void Attach(const std::string& json) {
        HSXAttachment::OnAttachmentEvent.Raise(HSXAttachment::OnAttachmentEventParameters{
            true, json, "", "file" + std::to_string(++attachments)});
        Step(2);
    }
    // The file's check of the installation is the attachment component's; the grant ignores it.
    static std::string Mine() { return R"("hsxAttachmentInfo":{"installId":"1"})"; }
};

struct FirstScreenCase {
    const char* name;
    const char* progress; // stored record, empty for a new install
    bool tutorial;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of the struct's bytes.
void PrintTo(const FirstScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstScreenTest : public UIMainTest, public ::testing::WithParamInterface<FirstScreenCase> {};

TEST_P(FirstScreenTest, TutorialPuzzleForANewPlayerOnly) {
    const FirstScreenCase& c = GetParam();
    // An empty string stores nothing at all, so the new install has no record rather than an empty
    // one.
    if (*c.progress) Stored(Progress::GameSaveKey, c.progress);
    Build();
    StepSeconds(0.4);
    EXPECT_FALSE(home->visible() || puzzleScreen->visible()) << "nothing shows before the start-up wait";
    PastStartUp();
    EXPECT_EQ(puzzleScreen->visible(), c.tutorial);
    EXPECT_EQ(home->visible(), !c.tutorial);
    EXPECT_EQ(Tutorial::isOn, c.tutorial);
    if (c.tutorial) {
        EXPECT_TRUE(progress->IsUnlockedPuzzle(UIMain::TutorialPuzzle));
    }
}

// Each stored record has a single sign of earlier play, puzzle 8 unlocked, puzzle 8 completed or
// chapter 2, and any one of them is enough to skip the tutorial. The names become part of the test
// names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Players, FirstScreenTest,
    ::testing::Values(
        FirstScreenCase{"NewInstall", "", true},
        FirstScreenCase{"TutorialPuzzleOpened", R"({"currentChapter":1,"unlockedPuzzles":[8]})", false},
        FirstScreenCase{"TutorialPuzzleDone", R"({"currentChapter":1,"completedPuzzles":[8]})", false},
        FirstScreenCase{"LaterChapter", R"({"currentChapter":2})", false}),
    [](const ::testing::TestParamInfo<FirstScreenCase>& info) { return std::string(info.param.name); });

TEST_F(UIMainTest, CurrencyChangesGoToTheSupportLog) {
    struct Case {
        int from, to;
        const char* text; // null: no entry
    };
    // The sign comes from the direction of the change, and an unchanged balance gives no text. In
    // the last row the difference and the result are both the largest int, the most that either
    // can hold.
    const std::vector<Case> cases = {{500, 525, "500+25=525"},
                                     {525, 515, "525-10=515"},
                                     {10, 0, "10-10=0"},
                                     {500, 500, nullptr},
                                     {0, INT_MAX, "0+2147483647=2147483647"}};
    for (const Case& c : cases) {
        std::optional<std::string> text = UIMain::CurrencyLogText(c.from, c.to);
        EXPECT_EQ(text.has_value(), c.text != nullptr) << c.from << " -> " << c.to;
        if (c.text && text) {
            EXPECT_EQ(*text, c.text);
        }
    }

    Stored(Currency::GameSaveKey, R"({"coins":500,"tokens":10})");
    Build();
    PastStartUp();
    currency->IncreaseBy(CurrencyType::Coins, 25);
    // The balance is already 525 after the increase, so this must leave the log at one entry.
    currency->coins(525);
    currency->DecreaseBy(CurrencyType::Tokens, 10);
    std::vector<std::string> coins = Log("Coins"), tokens = Log("Tokens");
    ASSERT_EQ(coins.size(), 1u) << "a change to the same balance writes nothing";
    EXPECT_EQ(Text(coins[0]), "500+25=525");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(Text(tokens[0]), "10-10=0");
}

TEST_F(UIMainTest, AttachmentsGrantOnlyOnThisInstallationAndWithinBounds) {
    Stored(Currency::GameSaveKey, R"({"coins":100,"tokens":10})");
    Manager<Ads>("Ads");
    Build();
    PastStartUp();
    Desk()->ShowFAQs();

    struct Case {
        const char* what;
        std::string json;
        int coins, tokens;
    };
    // The balances carry over from row to row. 50 coins and 5 tokens turn 100 and 10 into 150 and
    // 15; then 5000000 coins are cut to 100000, giving 100150, and the negative tokens change
    // nothing.
    const std::vector<Case> cases = {
        {"unreadable", "{\"addCoins\":", 100, 10},
        {"nothing in it", "{" + Mine() + "}", 100, 10},
        {"coins and tokens", R"({"addCoins":50,"addTokens":5,)" + Mine() + "}", 150, 15},
        {"capped", R"({"addCoins":5000000,"addTokens":-7,)" + Mine() + "}", 100150, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Attach(c.json);
        EXPECT_EQ(desk->Count("CloseSession"), attachments) << "the desk closes after every attachment";
        EXPECT_EQ(currency->coins(), c.coins);
        EXPECT_EQ(currency->tokens(), c.tokens);
    }
    EXPECT_FALSE(Ads::Instance()->gameSaveData->disableAds);

    // Grants add up to the largest balance and no further.
    currency->coins(INT_MAX - 10);
    // Only 10 of the 100000 coins fit; a plain int addition here would overflow.
    Attach(R"({"addCoins":100000,"disableAds":true,)" + Mine() + "}");
    EXPECT_EQ(currency->coins(), INT_MAX);
    EXPECT_TRUE(Ads::Instance()->gameSaveData->disableAds);
}

// A refused link closes the desk and then tells the player why, in words of the string table.
TEST_F(UIMainTest, ARefusedLinkIsExplainedOnceTheDeskHasClosed) {
    Build();
    PastStartUp();
    struct Case {
        HSXAttachment::Refusal refusal;
        const char* textId;
    };
    const Case cases[] = {{HSXAttachment::Refusal::AlreadyUsed, "support_link_used"},
                          {HSXAttachment::Refusal::BadLink, "support_link_bad"},
                          {HSXAttachment::Refusal::Unreachable, "support_link_unreachable"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textId);
        // The refusal in the previous row closed the desk, so each row opens it again.
        Desk()->ShowFAQs();
        HSXAttachment::OnAttachmentEventParameters refused;
        refused.message = "why, for the log";
        refused.refusal = c.refusal;
        HSXAttachment::OnAttachmentEvent.Raise(refused);
        StepSeconds(0.5);
        EXPECT_FALSE(Desk()->IsSessionActive());
        ASSERT_EQ(Active(), basicPopup);
        EXPECT_EQ(basicPopup->message, StringTable::Get(c.textId).value());
        Answer(basicPopup, UIBasicPopup::OK);
    }
}

TEST_F(UIMainTest, AGrantAKillLeftPendingPaysOnceAtTheNextStart) {
    Stored(Currency::GameSaveKey, R"({"coins":100,"tokens":10})");
    // One file id is already listed and grant-7 is still pending, with its json kept as an escaped
    // string and paid false. Starting the game must pay it, 100 + 100 = 200 coins and 10 + 2 = 12
    // tokens, then move its id from pending to fileIds.
    store->SetString(HSXAttachment::PrefsKey,
                     R"({"installId":"1","fileIds":["old"],"pending":[{"fileId":"grant-7","json":)"
                     R"("{\"addCoins\":100,\"addTokens\":2}","paid":false}]})");
    Build();
    PastStartUp();
    EXPECT_EQ(currency->coins(), 200);
    EXPECT_EQ(currency->tokens(), 12);
    const std::string record = store->GetString(HSXAttachment::PrefsKey);
    EXPECT_NE(record.find(R"("fileIds":["old","grant-7"])"), std::string::npos) << record;
    EXPECT_NE(record.find(R"("pending":[])"), std::string::npos) << record;
    EXPECT_NE(Stored(Currency::GameSaveKey).find("\"coins\":200"), std::string::npos)
        << "the payment and the mark were written together";
}

TEST_F(UIMainTest, ChapterJumpWaitsForHomeAndOpensTheSplitWordModeLikeABoss) {
    std::vector<int> chapters(50);
    for (int i = 0; i < 50; ++i)
        chapters[static_cast<std::size_t>(i)] = i + 1;
    Build(ChaptersMap(chapters));
    Stored(Progress::GameSaveKey, "");
    // Set on the live record after Build. A later chapter and a completed puzzle mark a returning
    // player, so start-up leads to the home screen and not to the tutorial.
    progress->gameSaveData->currentChapter = 2;
    progress->gameSaveData->completedPuzzles = {8};
    PastStartUp();
    ASSERT_TRUE(home->visible());

    // Not ahead, or beyond the map: nothing.
    Attach(R"({"gotoChapter":2,)" + Mine() + "}");
    Attach(R"({"gotoChapter":51,)" + Mine() + "}");
    EXPECT_EQ(progress->GetCurrentChapter(), 2);

    // With a popup open the move waits.
    PopupAssistant::ShowBasicPopup("hello", 1, false);
    Step();
    // Chapter 48 is within the map of 50 and past 46, so the jump is allowed and also opens the
    // mode, but only after the popup has been answered.
    Attach(R"({"gotoChapter":48,)" + Mine() + "}");
    EXPECT_EQ(progress->GetCurrentChapter(), 2);
    Answer(basicPopup, UIBasicPopup::OK);
    Step(2);
    EXPECT_EQ(progress->GetCurrentChapter(), 48);
    EXPECT_TRUE(progress->IsSHOpen()) << "passing chapter 46 opens the split-word mode";
    EXPECT_EQ(chapterView->chapterNumber, 48) << "the map shows the new chapter";
}

TEST_F(UIMainTest, PopupButtonsSoundForwardOrBack) {
    engine::Audio::Backend(nullptr);
    // Clips load from the source tree's assets. The folder is a process-wide setting, so it is
    // cleared at the end of the test.
    engine::AudioClip::Folder(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets" / "Audio");
    auto* sfxObject = engine::GameObject::Create("Sfx");
    sfxObject->AddComponent<engine::AudioSource>();
    sfxObject->AddComponent<SfxPlayer>()->AddClips(Sfx::ClipNames());
    sfxObject->AddComponent<Sfx>();
    Build();
    PastStartUp();
    struct Case {
        UIPopup* popup;
        int code;
        const char* sound;
    };
    const std::vector<Case> cases = {
        {basicPopup, UIBasicPopup::CLOSE, "ButtonBack"},
        {basicPopup, UIBasicPopup::CANCEL, "ButtonBack"},
        {basicPopup, UIBasicPopup::OK, "ButtonForward"},
        {puzzlePopup, UIPopup::CLOSE, "ButtonBack"},
        {puzzlePopup, UIPuzzlePopup::VIEW, "ButtonForward"},
        {puzzlePopup, UIPuzzlePopup::REPLAY, "ButtonForward"},
    };
    for (const Case& c : cases) {
        // Raises the action event directly, so neither popup has to be shown for its buttons to
        // sound.
        UIPopup::onInvokedAction.Raise(c.popup, c.code);
        Step();
        ASSERT_FALSE(engine::Audio::Recorder()->Played().empty());
        EXPECT_EQ(engine::Audio::Recorder()->Played().back(), c.sound)
            << c.popup->gameObject()->Name() << " " << c.code;
    }
    engine::AudioClip::Folder({});
}

TEST_F(UIMainTest, EachHelpViewCarriesTheMetadataBuiltForIt) {
    Build();
    PastStartUp();
    // The two views are opened one after the other so that leftovers from the first, such as its
    // dataprotection tag, would show up in the second.
    uiMain->ShowConversationForDeleteAccount();
    uiMain->ShowSingleFAQ("194", "Bonus Puzzles");
    ASSERT_EQ(desk->displays.size(), 2u);
    const platform::SupportDisplay& conversation = desk->displays[0];
    const platform::SupportDisplay& faq = desk->displays[1];
    using Kind = platform::SupportDisplay::Kind;
    EXPECT_EQ(conversation.kind, Kind::Conversation);
    EXPECT_EQ(conversation.config["tags"], nlohmann::ordered_json({"dataprotection", "hsx", "google"}));
    EXPECT_EQ(faq.kind, Kind::SingleFaq);
    EXPECT_EQ(faq.id, "194");
    EXPECT_EQ(faq.config["tags"], nlohmann::ordered_json({"hsx", "google"}))
        << "tags are not carried to the next view";

    std::vector<std::string> keys;
    // Leaves out the common entries and the attachment record, so the positions checked below
    // count only the remaining entries. Searching backwards from position 0 can match only at the
    // start of the key.
    for (const auto& [key, value] : faq.config["customMetadata"].items())
        if (key.rfind("[Common] ", 0) != 0 && key != HSXAttachment::MetadataKey) keys.push_back(key);
    EXPECT_EQ(faq.config["customMetadata"]["Context"], "Bonus Puzzles");
    EXPECT_EQ(keys[0], "Context");
    EXPECT_EQ(keys[3], "WOTD word");
    EXPECT_EQ(keys.back(), "Localisation.Language");
    // The order is checked at three places only; the other entries just have to be present
    // somewhere.
    for (const char* key : {"Context", "Launch", "When", "WOTD word", "Bonus puzzle info", "First launch",
                            "Day count", "Localisation.Language", "Progress", "Currency"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    EXPECT_EQ(std::find(keys.begin(), keys.end(), "PlayFab id"), keys.end()) << "nobody is signed in";
    EXPECT_TRUE(Desk()->customMetadata.empty() && Desk()->tags.empty()) << "the desk consumed both";
}

} // namespace

// The testers' control panel over the real main scene: every manager with a debug page is listed, and
// the stock pages beside them.
#include "BootFixture.h"

#include "devtools/ControlPanel.h"

#include <set>
#include <string>

namespace {

TEST_F(BootFixture, ControlPanelListsEveryManagersPage) {
#if !PICTOGRID_DEVELOPMENT_BUILD
    GTEST_SKIP() << "a build for players makes no panel";
#else
    Launch();
    ASSERT_TRUE(FramesUntil(MainLoaded));
    ASSERT_TRUE(FramesUntil([] { return ControlPanel::Instance() && ControlPanel::Instance()->IsSetUp(); }));
    std::set<std::string> listed;
    for (const ControlPanel::Drawer& d : ControlPanel::Instance()->Drawers()) {
        auto open = d.label.rfind("\n<");
        if (open != std::string::npos) listed.insert(d.label.substr(open + 2, d.label.size() - open - 3));
    }
    const char* pages[] = {// the managers' pages
                           "Ads", "AdWrapper", "AskForReview", "BonusPuzzles", "ChapterRewards", "Currency",
                           "DailyReward", "FacebookConnect", "InternalAnalytics", "LocalNotifications",
                           "Main", "PopupAssistant", "Progress", "Sale", "StickerCollection", "WOTD",
                           // the stock pages
                           "DeviceControlPanel", "PersistentDataControlPanel", "ApplicationControlPanel",
                           "HandheldControlPanel", "SystemInfoControlPanel", "WebRequestControlPanel",
                           "WebViewControlPanel"};
    for (const char* page : pages)
        EXPECT_TRUE(listed.count(page)) << page;
#endif
}

} // namespace

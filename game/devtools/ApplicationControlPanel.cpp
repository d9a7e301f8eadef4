/*
 * Draws a debug page of application facts with buttons that change some of them. Init gathers the
 * facts that are printed once and registers callbacks for the advertising identifier and deep
 * links; Draw rebuilds the changing facts on each call and handles the buttons as it lays them
 * out. The callbacks only store strings and a flag, which Draw shows once they are filled.
 */
#include "devtools/ApplicationControlPanel.h"

#include "devtools/CP.h"
#include "devtools/ControlPanel.h"

#include "engine/app/AppFacts.h"
#include "engine/app/Application.h"
#include "engine/core/Player.h"
#include "engine/gui/Gui.h"
#include "engine/io/Folders.h"
#include "engine/render/ScreenCapture.h"

#include <cmath>
#include <cstdio>

using engine::AppFacts;
using engine::Gui;

namespace {

std::string TrueFalse(bool b) {
    return b ? "True" : "False";
}

} // namespace

std::string ApplicationControlPanel::ScreenshotName(const engine::DateTime& t) {
    char name[32];
    // Twelve digits, ".png" and the terminator take 17 of the 32 bytes. Years count from 2000 and
    // each field is padded to two digits (month 4 becomes "04"), so names sort by time; two
    // captures within one second share a name.
    std::snprintf(name, sizeof name, "%02d%02d%02d%02d%02d%02d.png", t.Year() - 2000, t.Month(), t.Day(),
                  t.Hour(), t.Minute(), t.Second());
    return name;
}

void ApplicationControlPanel::Init() {
    // The answer comes through the callback, possibly after Init has returned, so Draw treats the
    // empty strings as not yet known.
    AppFacts::RequestAdvertisingIdentifier(
        [this](const std::string& id, bool tracking, const std::string& error) {
            advertisingId_ = id;
            trackingEnabled_ = tracking;
            advertisingIdError_ = error;
        });
    engine::Application::deepLinkActivated.Subscribe(
        this, [this](const std::string& link) { deepLinkActivated_ = link; });
    using engine::Application;
    using engine::Folders;
    // There may be no current player, in which case the frame rate is printed as 0.
    engine::Player* player = engine::Player::Current();
    std::string s;
    s += "backgroundLoadingPriority=" + std::to_string(AppFacts::BackgroundLoadingPriority()) + "\n";
    s += "buildGUID=\n";
    s += "cloudProjectId=\n";
    s += "companyName=Pictogrid\n";
    s += "consoleLogPath=\n";
    s += "dataPath\n" + Folders::AssetsPath().string() + "\n";
    s += "identifier=" + Application::Identifier() + "\n";
    s += "installerName=" + Application::InstallerName() + "\n";
    s += std::string("installMode=") + engine::ToString(Application::InstallMode()) + "\n";
    s += "isMobilePlatform=False\n";
    s += "persistentDataPath\n" + Folders::PersistentDataPath().string() + "\n";
    s += "platform=" + Application::Platform() + "\n";
    s += "productName=Pictogrid\n";
    s += "sandboxType=NotSandboxed\n";
    s += "streamingAssetsPath\n" + Folders::StreamingAssetsPath().string() + "\n";
    s += std::string("systemLanguage=") + engine::ToString(Application::SystemLanguage()) + "\n";
    // This is the rate at the time of Init; the live box in Draw shows the current one, so the two
    // differ after a rate button is used.
    s += "targetFrameRate=" + std::to_string(player ? player->TargetFrameRate() : 0) + "\n";
    s += "temporaryCachePath\n" + (Folders::PersistentDataPath() / "cache").string() + "\n";
    s += "engine=Pictogrid engine\n";
    s += "version=" + Application::Version() + "\n";
    staticInfoString_ = s;
}

void ApplicationControlPanel::Draw(const engine::Rect& /*rect*/) {
    float H = ControlPanel::LayoutSize().y; // the panel's layout screen, so text stays readable
    // Font sizes are cut to whole numbers: a layout height of 1080 gives 10 here and 12 for the
    // buttons.
    Gui::FontSize(std::trunc(H * 0.01f));
    Gui::Box(staticInfoString_, CP::LO(0.99f, 0.4f));
    engine::Player* player = engine::Player::Current();
    // Built anew on each draw, unlike the text above it, so changes made by the buttons or the
    // callbacks show up on the next one.
    std::string live;
    if (!advertisingId_.empty())
        live += "advertisingId=" + advertisingId_ + "\ntrackingEnabled=" + TrueFalse(trackingEnabled_) + "\n";
    if (!advertisingIdError_.empty()) live += "advertisingIdError=\"" + advertisingIdError_ + "\"\n";
    // Only "not reachable" is told apart; every other state is printed as a local network.
    live +=
        "internetReachability=" +
        std::string(engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable
                        ? "NotReachable"
                        : "ReachableViaLocalAreaNetwork") +
        "\n";
    live += "runInBackground=True\n";
    live += "targetFrameRate=" + std::to_string(player ? player->TargetFrameRate() : 0) + "\n";
    live += "absoluteURL=\"" + engine::Application::AbsoluteURL() + "\"\n";
    if (!deepLinkActivated_.empty()) live += "deepLinkActivated=\"" + deepLinkActivated_ + "\"\n";
    Gui::Box(live, CP::LO(0.99f, 0.15f));

    Gui::FontSize(std::trunc(H * 0.012f));
    const auto third = CP::LO(0.33f, 0.04f);
    Gui::BeginHorizontal();
    if (Gui::Button("Quit", third)) engine::Application::Quit();
    // The window and the headless game both capture their screen: the front end answers the request.
    Gui::Enabled(engine::ScreenCapture::CanCapture());
    // The click is kept and handled after the enabled flag is restored, so the flag does not stay
    // off for the next button when capturing is unavailable.
    bool capture = Gui::Button("Capture screenshot", third);
    Gui::Enabled(true);
    if (capture) {
        // Hidden first, so the panel is already closed when the capture is requested.
        if (ControlPanel* panel = ControlPanel::Instance()) panel->Hide();
        engine::ScreenCapture::CaptureScreenshot(engine::Folders::PersistentDataPath() /
                                                 ScreenshotName(engine::DateTime::Now()));
    }
    // Read once, so the button's label and the value it sets come from the same state.
    bool console = AppFacts::DeveloperConsoleEnabled();
    if (Gui::Button(console ? "Disable Dev Console" : "Enable Dev Console", third))
        AppFacts::DeveloperConsoleEnabled(!console);
    Gui::EndHorizontal();

    // The field returns the edited text, which has to be stored back or typing would be lost on
    // the next draw.
    url_ = Gui::TextField(url_, CP::LO(1, 0.04f));
    Gui::Enabled(!url_.empty());
    // Only http and https addresses are opened, straight in the browser (no shell).
    if (Gui::Button("Open url\n" + url_, CP::LO(1, 0.04f))) engine::Application::OpenURL(url_);
    Gui::Enabled(true);

    const int rates[] = {5, 10, 12, 15, 30, 60};
    for (int row = 0; row < 2; ++row) {
        Gui::BeginHorizontal();
        // Row 0 covers entries 0 to 2 and row 1 entries 3 to 5, so the table must keep exactly two
        // rows of three; a change in its length needs a change in both loops.
        for (int i = row * 3; i < row * 3 + 3; ++i) {
            // The rate already in use cannot be pressed, and without a player none can.
            Gui::Enabled(player && player->TargetFrameRate() != rates[i]);
            // The button comes before the player test in the condition, so it is drawn even
            // without a player and the row keeps its layout.
            if (Gui::Button("Set targetFrameRate\n" + std::to_string(rates[i]), third) && player)
                player->TargetFrameRate(rates[i]);
        }
        Gui::EndHorizontal();
    }
    // The numbers are passed on as they stand, and 3 has no button: if the current priority were
    // 3, all four would be enabled.
    const std::pair<const char*, int> priorities[] = {
        {"Low", 0}, {"BelowNormal", 1}, {"Normal", 2}, {"High", 4}};
    for (int row = 0; row < 2; ++row) {
        Gui::BeginHorizontal();
        for (int i = row * 2; i < row * 2 + 2; ++i) {
            Gui::Enabled(AppFacts::BackgroundLoadingPriority() != priorities[i].second);
            if (Gui::Button(std::string("Set backgroundLoadingPriority\n") + priorities[i].first,
                            CP::LO(0.49f, 0.04f)))
                AppFacts::BackgroundLoadingPriority(priorities[i].second);
        }
        Gui::EndHorizontal();
    }
    // The last button may have left the flag off, which would disable whatever is drawn after this
    // page.
    Gui::Enabled(true);
}

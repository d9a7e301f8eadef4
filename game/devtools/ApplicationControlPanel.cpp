#include "devtools/ApplicationControlPanel.h"

#include "devtools/CP.h"
#include "devtools/ControlPanel.h"

#include "engine/app/Application.h"
#include "engine/core/Player.h"
#include "engine/gui/Gui.h"
#include "engine/io/Folders.h"
#include "engine/render/ScreenCapture.h"

#include <cstdio>

using engine::Gui;

std::string ApplicationControlPanel::ScreenshotName(const engine::DateTime& t) {
    char name[32];
    std::snprintf(name, sizeof name, "%02d%02d%02d%02d%02d%02d.png", t.Year() - 2000, t.Month(), t.Day(),
                  t.Hour(), t.Minute(), t.Second());
    return name;
}

void ApplicationControlPanel::Init() {
    engine::Application::deepLinkActivated.Subscribe(
        this, [this](const std::string& link) { deepLinkActivated_ = link; });
    staticInfoString_ = "identifier=" + engine::Application::Identifier() + "\n" +
                        "installerName=" + engine::Application::InstallerName() + "\n" +
                        "isMobilePlatform=False\n" + "persistentDataPath\n" +
                        engine::Folders::PersistentDataPath().string() + "\n" +
                        "platform=" + engine::Application::Platform() + "\n" +
                        "version=" + engine::Application::Version() + "\n";
}

void ApplicationControlPanel::Draw(const engine::Rect& /*rect*/) {
    Gui::FontSize(static_cast<float>(static_cast<int>(Gui::ScreenHeight() * 0.012f)));
    Gui::Box(staticInfoString_, CP::LO(0.99f, 0.2f));
    std::string live = "absoluteURL=\"" + engine::Application::AbsoluteURL() + "\"\n";
    if (!deepLinkActivated_.empty()) live += "deepLinkActivated=\"" + deepLinkActivated_ + "\"\n";
    Gui::Box(live, CP::LO(0.99f, 0.08f));

    Gui::BeginHorizontal();
    if (Gui::Button("Quit", CP::LO(0.33f, 0.04f))) engine::Application::Quit();
    // The window and the headless game both capture their screen: the front end answers the request.
    if (Gui::Button("Capture screenshot", CP::LO(0.33f, 0.04f))) {
        if (ControlPanel* panel = ControlPanel::Instance()) panel->Hide();
        engine::ScreenCapture::CaptureScreenshot(engine::Folders::PersistentDataPath() /
                                                 ScreenshotName(engine::DateTime::Now()));
    }
    Gui::EndHorizontal();

    url_ = Gui::TextField(url_, CP::LO(1, 0.04f));
    Gui::Enabled(!url_.empty());
    if (Gui::Button("Open url\n" + url_, CP::LO(1, 0.04f))) engine::Application::OpenURL(url_);
    Gui::Enabled(true);

    engine::Player* player = engine::Player::Current();
    const int rates[] = {5, 10, 12, 15, 30, 60};
    for (int row = 0; row < 2; ++row) {
        Gui::BeginHorizontal();
        for (int i = row * 3; i < row * 3 + 3; ++i) {
            Gui::Enabled(player && player->TargetFrameRate() != rates[i]);
            if (Gui::Button("Set targetFrameRate\n" + std::to_string(rates[i]), CP::LO(0.33f, 0.04f)) &&
                player)
                player->TargetFrameRate(rates[i]);
        }
        Gui::EndHorizontal();
    }
    Gui::Enabled(true);
}

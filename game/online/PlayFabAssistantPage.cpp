// The game backend's debug page: the client's state and the last sign-in, and every operation started
// by hand with its answer in the page's log. The session ticket is never shown: only whether one is held.
#include "devtools/CP.h"
#include "devtools/ControlPanel.h"
#include "foundation/helpers/DateTimeExtensions.h"
#include "online/FacebookAssistant.h"
#include "online/PlayFabAssistant.h"

#include "engine/app/SystemInfo.h"
#include "engine/core/DateTime.h"
#include "engine/gui/Gui.h"

#include <cmath>
#include <memory>

namespace {

std::string TF(bool b) {
    return b ? "true" : "false";
}

// An absent time gives an empty string, so a line built from it shows its caption alone.
std::string GB(const std::optional<engine::DateTime>& t) {
    return t ? Toolbox::DateTimeExtensions::ToStringEnglishGB(*t) : std::string();
}

} // namespace

// Creates the log that every answer on this page is written to and fills the custom id field with
// the device's identifier. Running it again starts an empty log and puts the device's identifier
// back over whatever was typed.
void PlayFabAssistant::Init() {
    scrollView_ = std::make_unique<ControlPanelScrollView>("PlayFabAssistant");
    debugCustomId = engine::SystemInfo::DeviceUniqueIdentifier();
}

// `signedIn` states a requirement, not the current state: pass false for a sign-in and true for an
// operation that needs the client signed in already. With "abc" in the field, nothing running and
// the client signed out, false gives true and true gives false. An empty id or any running
// operation refuses both.
bool PlayFabAssistant::Debug_CanUseCustomId(bool signedIn) const {
    return !IsDoingOperation() && !debugCustomId.empty() && (!signedIn || IsClientLoggedIn());
}

// Takes the same `signedIn` requirement as the custom id check, but the credential comes from the
// Facebook SDK, which has to be initialized and logged in first. Initialization is tested first,
// so the login state is not asked for before that.
bool PlayFabAssistant::Debug_CanUseFacebook(bool signedIn) const {
    return FacebookAssistant::IsInitialized() && FacebookAssistant::IsLoggedIn() && !IsDoingOperation() &&
           (!signedIn || IsClientLoggedIn());
}

// Writes one error line made of the caller's text, the error's name and its number. `what` has to
// bring its own separator, which is why the texts passed in Draw end in ": ". The log must exist
// by then; Draw sees to that before it offers a button.
void PlayFabAssistant::DebugFailed(const std::string& what, const Error& error) {
    scrollView_->Log(what + platform::ToString(error.error) + " " +
                         std::to_string(static_cast<int>(error.error)),
                     ControlPanelScrollView::LogType::Error);
}

// Draws the page from top to bottom and starts an operation in the same pass in which its button
// reports a press. Answers come later through callbacks that write to the log, so whatever a
// callback needs is captured by value or shared, not taken from this call's locals by reference.
void PlayFabAssistant::Draw(const engine::Rect& /*rect*/) {
    using engine::Gui;
    // The buttons' callbacks and the final log->Draw() both need the log, so a page drawn before
    // Init has run sets itself up here.
    if (!scrollView_) Init();
    // One hundredth of the layout height, cut to a whole number: a height of 1080 gives 10.8 and
    // so a font size of 10.
    Gui::FontSize(std::trunc(ControlPanel::LayoutSize().y * 0.01f));
    const auto cell = CP::LO(0.245f, 0.04f);
    // Read once per draw, so the labels and buttons that use `signedIn` and `idle` directly agree
    // with each other throughout the pass. The Debug_CanUse checks read the live state on each
    // call.
    bool signedIn = IsClientLoggedIn();
    bool idle = !IsDoingOperation();
    // There may be no service yet; the title id is then shown as empty text.
    platform::GameBackendService* service = platform::GameBackendService::Instance();
    const std::pair<std::string, std::string> labels[] = {
        {"Title id: ", service ? service->TitleId() : ""},
        {"Is logged in: ", TF(signedIn)},
        {"Can get account info: ", TF(signedIn && idle)},
        {"Can log in with custom id: ", TF(Debug_CanUseCustomId(false))},
        {"Logging in with custom id: ", TF(IsLoggingInWithCustomId)},
        {"Can link custom id: ", TF(Debug_CanUseCustomId(true))},
        {"Linking custom id: ", TF(IsLinkingCustomId)},
        {"Can unlink custom id: ", TF(signedIn && idle)},
        {"Unlinking custom id: ", TF(IsUnlinkingCustomId)},
        {"Can log in with facebook: ", TF(Debug_CanUseFacebook(false))},
        {"Logging in with facebook: ", TF(IsLoggingInWithFacebook)},
        {"Can link facebook: ", TF(Debug_CanUseFacebook(true))},
        {"Linking facebook: ", TF(IsLinkingFacebook)},
        {"Can unlink facebook: ", TF(Debug_CanUseFacebook(true))},
        {"Unlinking facebook: ", TF(IsUnlinkingFacebook)},
    };
    // Lays the labels out in rows of four. A row opens at indexes 0, 4, 8 and 12 and closes at 3,
    // 7 and 11; the fifteenth label, index 14, closes the short last row through the second test.
    // That test keeps the Begin and End calls paired when labels are added or removed.
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        if (i % 4 == 0) Gui::BeginHorizontal();
        Gui::Label(labels[i].first + labels[i].second, cell);
        if (i % 4 == 3 || i + 1 == std::size(labels)) Gui::EndHorizontal();
    }
    if (signedIn) {
        Gui::BeginHorizontal();
        // Each accessor may return nothing, and its label is then left out of the row.
        if (auto id = PlayFabId()) Gui::Label("PlayFab id: " + *id, cell);
        if (auto created = NewlyCreated()) Gui::Label("Newly created: " + TF(*created), cell);
        if (auto last = LastLoginTime()) Gui::Label("Last login time: " + GB(last), cell);
        Gui::EndHorizontal();
        Gui::Label("Session ticket: " + TF(SessionTicket().has_value()), CP::LO(0.99f, 0.04f));
    }
    Gui::BeginHorizontal();
    Gui::Label("Getting user data: " + TF(IsGettingUserData), cell);
    Gui::Label("Setting user data: " + TF(IsSettingUserData), cell);
    Gui::Label("Getting title data: " + TF(IsGettingTitleData), cell);
    Gui::Label("Getting account info: " + TF(IsGettingAccountInfo), cell);
    Gui::EndHorizontal();
    Gui::BeginHorizontal();
    Gui::Label("Custom id", CP::LO(0.2f, 0.04f));
    // The field returns the edited text, which has to be stored for the next draw or typing would
    // have no effect.
    debugCustomId = Gui::TextField(debugCustomId, CP::LO(0.79f, 0.04f));
    Gui::EndHorizontal();

    // The callbacks below keep this raw pointer until their answer arrives, so scrollView_ has to
    // remain the same object while an operation started here is running.
    ControlPanelScrollView* log = scrollView_.get();
    // Builds an error callback for one operation. The text is copied into it because the error may
    // arrive long after this draw has returned.
    auto failed = [this](std::string what) { return [this, what](const Error& e) { DebugFailed(what, e); }; };
    // Draws a button that can be pressed only while `enabled` holds, then switches the GUI back on
    // so that the controls after it are not disabled too.
    auto button = [&](const char* text, bool enabled) {
        Gui::Enabled(enabled);
        bool pressed = Gui::Button(text, cell);
        Gui::Enabled(true);
        return pressed;
    };
    // The callbacks log this copy, so the line names the id that was sent even if the field is
    // edited while the request is running.
    std::string id = debugCustomId;
    Gui::BeginHorizontal();
    if (button("Login with custom id", Debug_CanUseCustomId(false)))
        StartCoroutine(LoginWithCustomId(
            id, [log, id](const LoginResult&) { log->Log("Did login with custom id " + id); },
            failed("Error logging in with custom id " + id + ": ")));
    // Draws two buttons that differ only in the `force` value they pass on, the forcing one first.
    for (bool force : {true, false})
        if (button(force ? "Link custom id (force)" : "Link custom id (no force)",
                   Debug_CanUseCustomId(true)))
            StartCoroutine(LinkCustomId(
                id, force, [log, id](const bool&) { log->Log("Did link with custom id " + id); },
                failed("Error linking custom id " + id + ": ")));
    // Takes no id, so unlike the link buttons it stays available when the text field is empty.
    if (button("Unlink custom id", signedIn && idle))
        StartCoroutine(UnlinkCustomId([log](const bool&) { log->Log("Did unlink custom id"); },
                                      failed("Error unlinking custom id: ")));
    Gui::EndHorizontal();

    std::string token;
    // Without a current access token the text stays empty. The two buttons that send it are
    // enabled only while Facebook reports a login.
    if (auto current = FacebookAssistant::CurrentAccessToken()) token = current->tokenString;
    Gui::BeginHorizontal();
    if (button("Login with facebook", Debug_CanUseFacebook(false)))
        StartCoroutine(LoginWithFacebook(
            token, [log](const LoginResult&) { log->Log("Did login with facebook"); },
            failed("Error logging in with facebook: ")));
    if (button("Link facebook", Debug_CanUseFacebook(true)))
        StartCoroutine(LinkFacebook(
            token, [log](const bool&) { log->Log("Did link facebook"); },
            failed("Error linking facebook: ")));
    if (button("Unlink facebook", Debug_CanUseFacebook(true)))
        StartCoroutine(UnlinkFacebook([log](const bool&) { log->Log("Did unlink facebook"); },
                                      failed("Error unlinking facebook: ")));
    Gui::EndHorizontal();

    Gui::BeginHorizontal();
    // Writes the current time under the key "now" and removes no keys. The value is logged before
    // the request starts, so it can be compared with what "Get user data" lists afterwards.
    if (button("Set user data", signedIn && idle)) {
        std::string now = engine::DateTime::Now().ToString();
        log->Log("now->" + now);
        StartCoroutine(SetUserData(
            {{"now", now}}, {}, [log](const bool&) { log->Log("Did set user data"); },
            failed("Error setting user data: ")));
    }
    // Builds the success callback for the two read buttons. The operation fills the same map that
    // the callback holds, and shared ownership keeps it alive until the entries have been logged,
    // one "key->value" line each.
    auto dump = [log](const char* done, const std::shared_ptr<Data>& data) {
        return [log, done, data](const bool&) {
            log->Log(done);
            for (const auto& [key, value] : *data)
                log->Log(key + "->" + value);
        };
    };
    if (button("Get user data", signedIn && idle)) {
        // A new map for each press, so the answer is not mixed with that of an earlier read.
        auto data = std::make_shared<Data>();
        StartCoroutine(GetUserData(std::nullopt, data, dump("Did get user data", data),
                                   failed("Error getting user data: ")));
    }
    if (button("Get title data", signedIn && idle)) {
        auto data = std::make_shared<Data>();
        StartCoroutine(GetTitleData(std::nullopt, data, dump("Did get title data", data),
                                    failed("Error getting title data: ")));
    }
    if (button("Get account info", signedIn && idle))
        StartCoroutine(GetAccountInfo(
            [log](const platform::GameBackendAccountInfo& info) {
                log->Log("Did get account info");
                log->Log("PlayFabId:" + info.playFabId);
                log->Log("Username:" + info.username);
                log->Log("Created:" + GB(info.created));
                log->Log("DisplayName:" + info.titleDisplayName);
                // The fields from here on are optional and get a line only when the account has
                // them; a missing line means no value, not an empty one.
                if (info.firstLogin) log->Log("FirstLogin:" + GB(info.firstLogin));
                if (info.lastLogin) log->Log("LastLogin:" + GB(info.lastLogin));
                if (info.customId) log->Log("CustomId:" + *info.customId);
                if (info.facebookId) log->Log("FacebookId:" + *info.facebookId);
            },
            failed("Error getting account info: ")));
    Gui::EndHorizontal();
    log->Draw();
}

// The social SDK's debug page: its state, sign-in with typed permissions, the graph answers the game
// reads, and any graph query by hand. The access token itself is never shown.
#include "devtools/CP.h"
#include "online/FacebookAssistant.h"

#include "engine/core/Debug.h"
#include "engine/gui/Gui.h"

#include <sstream>

namespace {

std::string TF(bool b) {
    return b ? "True" : "False";
}

// Splits at commas and drops empty pieces: "public_profile,,email" gives two names. Spaces are
// kept, so "a, b" gives "a" and " b".
std::vector<std::string> SplitPermissions(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string piece; std::getline(in, piece, ',');)
        if (!piece.empty()) out.push_back(piece);
    return out;
}

} // namespace

void FacebookAssistant::Draw(const engine::Rect& /*rect*/) {
    using engine::Gui;
    const auto third = CP::LO(0.33f, 0.04f), half = CP::LO(0.49f, 0.04f);
    Gui::BeginHorizontal();
    Gui::Label("IsDoingInitialise: " + TF(isDoingInitialise), third);
    Gui::Label("IsDoingLogin: " + TF(isDoingLogin), third);
    Gui::Label("IsDoingAPI: " + TF(isDoingAPI), third);
    Gui::EndHorizontal();
    // Read once and used for the whole pass, so pressing Logout below does not change which
    // controls are drawn until the next one.
    bool initialised = IsInitialized(), signedIn = IsLoggedIn();
    Gui::BeginHorizontal();
    Gui::Label("FB.IsInitialized: " + TF(initialised), third);
    Gui::Label("FB.IsLoggedIn: " + TF(signedIn), third);
    Gui::EndHorizontal();
    Gui::BeginHorizontal();
    if (auto token = CurrentAccessToken()) {
        Gui::Label("User id: " + token->userId, third);
        Gui::Label("Expiration time: " + token->expirationTime.ToString(), third);
    }
    platform::SocialService* sdk = platform::SocialService::Instance();
    Gui::Label("App id: " + (sdk ? sdk->AppId() : std::string()), third);
    Gui::EndHorizontal();

    Gui::BeginHorizontal();
    // Enabled applies to the controls drawn after it, so each group sets its own condition and
    // then restores true for the next row.
    Gui::Enabled(!initialised);
    // No callback is passed; the outcome shows in the state labels above on a later pass.
    if (Gui::Button("Initialise", third)) StartCoroutine(Initialise({}));
    Gui::Enabled(initialised && !signedIn);
    if (Gui::Button("Login with\npublic_profile", third))
        StartCoroutine(LogInWithReadPermissions({"public_profile"}, {}));
    Gui::Enabled(signedIn);
    if (Gui::Button("Logout", third)) {
        // The cached answers belong to the user signing out. Dropping them turns the buttons back
        // to "Get", so the next user's data is fetched afresh.
        debugPermissions.reset();
        debugMe.reset();
        debugFriends.reset();
        debugScrollText.clear();
        debugScroll = {};
        Logout();
    }
    Gui::Enabled(true);
    Gui::EndHorizontal();

    Gui::BeginHorizontal();
    debugLoginPermissions = Gui::TextField(debugLoginPermissions, half);
    Gui::Enabled(!debugLoginPermissions.empty());
    // The typed text is split now and passed by value, so editing the field during the sign-in
    // does not affect the request.
    if (Gui::Button("Login with\n" + debugLoginPermissions, half))
        StartCoroutine(LogInWithReadPermissions(SplitPermissions(debugLoginPermissions), [](bool ok) {
            engine::Debug::Log("Login success: " + TF(ok));
        }));
    Gui::Enabled(true);
    Gui::EndHorizontal();

    if (signedIn) {
        // "Get" fetches and caches the answer, "Show" puts the cached one in the box.
        auto getOrShow = [this, &third](const char* what, auto& cached, auto fetch) {
            if (!Gui::Button((cached ? "Show " : "Get ") + std::string(what), third)) return;
            if (cached) {
                debugScrollText = CP::ObjectToJson(*cached, true);
                return;
            }
            debugScrollText = "Getting " + std::string(what) + "... ";
            // cached refers to a member of this object and not to a local, so the callback can
            // still write to it after Draw has returned. The generic lambda converts to the
            // std::function type each fetch expects.
            StartCoroutine((this->*fetch)([this, &cached](bool ok, const auto& value) {
                // A failure leaves the cache empty, so the button keeps saying "Get" and can be
                // pressed again.
                if (ok) cached = value;
                // Added to the text already in the box, so a fetch of "me" ends as "Getting me...
                // Succeeded". The answer itself appears on the next press, when the button says
                // "Show".
                debugScrollText += ok ? "Succeeded" : "Failed";
            }));
        };
        Gui::BeginHorizontal();
        getOrShow("permissions", debugPermissions, &FacebookAssistant::GetPermissions);
        getOrShow("me", debugMe, &FacebookAssistant::GetMe);
        getOrShow("friends", debugFriends, &FacebookAssistant::GetFriends);
        Gui::EndHorizontal();
    }

    Gui::BeginHorizontal();
    debugApiText = Gui::TextField(debugApiText, CP::LO(0.49f, 0.1f));
    Gui::Enabled(!debugApiText.empty());
    if (Gui::Button("API GET\n" + debugApiText, CP::LO(0.49f, 0.1f))) {
        // The callback needs the query that was sent, and the text field may have been edited by
        // the time the answer comes, so it keeps a copy.
        std::string query = debugApiText;
        debugScrollText = "Doing API GET\n" + query;
        StartCoroutine(API(query, "GET", [this, query](bool ok, const std::string& text) {
            if (ok) {
                engine::Debug::Log(text);
                debugScrollText = text;
            } else {
                // Shows the query and not the error text, which is passed in but left out here.
                debugScrollText = "Failed API GET\n" + query;
            }
        }));
    }
    Gui::Enabled(true);
    Gui::EndHorizontal();

    // The returned position is stored and passed back on the next pass; without that the box would
    // not stay scrolled. Logout resets it along with the text.
    debugScroll = Gui::BeginScrollView(debugScroll, CP::LO(1, 0), true);
    Gui::Label(debugScrollText);
    Gui::EndScrollView();
}

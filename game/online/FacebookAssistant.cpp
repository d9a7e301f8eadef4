/*
 * Turns the social SDK's callbacks into routines that finish with one call to done. Sign-in and
 * graph queries go through Ask, which starts the SDK call and returns a shared Holder, and then
 * Await, which suspends until the Holder is done or the time runs out. Initialise and ShareLink
 * wait on their own callbacks instead, with no time limit. The busy flags are set when a routine
 * starts and cleared near its end.
 */
#include "online/FacebookAssistant.h"

#include "engine/core/Time.h"

bool FacebookAssistant::IsInitialized() {
    auto* sdk = platform::SocialService::Instance();
    return sdk && sdk->IsInitialized();
}

bool FacebookAssistant::IsLoggedIn() {
    auto* sdk = platform::SocialService::Instance();
    return sdk && sdk->IsLoggedIn();
}

std::optional<platform::SocialAccessToken> FacebookAssistant::CurrentAccessToken() {
    auto* sdk = platform::SocialService::Instance();
    return sdk ? sdk->CurrentAccessToken() : std::nullopt;
}

void FacebookAssistant::Awake() {
    Singleton::Awake();
    isDoingInitialise = isDoingLogin = isDoingAPI = false;
}

void FacebookAssistant::Start() {
    Singleton::Start();
    if (autoInit) StartCoroutine(Initialise());
}

void FacebookAssistant::OnApplicationFocus(bool focused) {
    // IsInitialized is false without an SDK, so Instance is not null when it is used here.
    if (focused && IsInitialized()) platform::SocialService::Instance()->ActivateApp();
}

engine::Routine FacebookAssistant::Await(std::shared_ptr<Holder> holder) {
    // Unscaled time keeps the limit at 60 real seconds even if the game's clock is slowed or
    // stopped.
    const double deadline = engine::Time::UnscaledTime() + TimeoutSeconds;
    engine::WaitUntil answered(
        [holder, deadline] { return holder->done || engine::Time::UnscaledTime() >= deadline; });
    co_await answered;
    // Tests the answer and not the clock, so an answer that arrives just as the deadline passes
    // still counts.
    if (!holder->done) {
        // The SDK may still answer; signing it out makes that answer change nothing.
        if (auto* sdk = platform::SocialService::Instance()) sdk->LogOut();
        holder->result = {};
        holder->result.error = "Timeout";
        holder->done = true;
    }
}

std::shared_ptr<FacebookAssistant::Holder> FacebookAssistant::Ask(
    const std::function<void(platform::SocialService&, platform::SocialService::Done)>& call) {
    // Created before the call so that an SDK which answers immediately has somewhere to write;
    // Await then finds the holder already done.
    auto holder = std::make_shared<Holder>();
    if (auto* sdk = platform::SocialService::Instance()) {
        // An answer after the time-out finds the holder done (or gone) and changes nothing.
        std::weak_ptr<Holder> weak = holder;
        call(*sdk, [weak](const platform::SocialResult& r) {
            if (auto h = weak.lock(); h && !h->done) {
                h->result = r;
                h->done = true;
            }
        });
    } else {
        holder->result.error = "No social network";
        holder->done = true;
    }
    return holder;
}

engine::Routine FacebookAssistant::Initialise(std::function<void()> done) {
    isDoingInitialise = true;
    // Shared with the callback, so the flag stays valid for the SDK to write even if this routine
    // has been destroyed by then.
    auto initialised = std::make_shared<bool>(false);
    if (auto* sdk = platform::SocialService::Instance()) sdk->Init([initialised] { *initialised = true; });
    engine::WaitUntil ready([initialised] { return *initialised; });
    co_await ready;
    platform::SocialService::Instance()->ActivateApp();
    // Here done runs while IsDoingInitialise is still true; sign-in and queries clear their flags
    // first.
    if (done) done();
    isDoingInitialise = false;
}

engine::Routine FacebookAssistant::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                            std::function<void(bool)> done) {
    isDoingLogin = true;
    // Capturing by reference works because Ask invokes this lambda before it returns, while
    // permissions is still alive in the routine.
    auto holder = Ask([&permissions](platform::SocialService& sdk, platform::SocialService::Done answer) {
        sdk.LogInWithReadPermissions(permissions, std::move(answer));
    });
    co_await Await(holder);
    const auto& r = holder->result;
    // An answer without an error is not enough: the SDK must also report a signed-in user. A
    // time-out leaves "Timeout" in error and so fails.
    bool ok = !r.cancelled && r.error.empty() && IsLoggedIn();
    // Cleared before done, so a callback that starts another sign-in does not have its flag
    // cleared by this one.
    isDoingLogin = false;
    if (done) done(ok);
}

void FacebookAssistant::Logout() {
    if (auto* sdk = platform::SocialService::Instance()) sdk->LogOut();
}

engine::Routine FacebookAssistant::API(std::string query, std::string method,
                                       std::function<void(bool, const std::string&)> done) {
    isDoingAPI = true;
    auto holder = Ask([&query, &method](platform::SocialService& sdk, platform::SocialService::Done answer) {
        sdk.API(query, method, std::move(answer));
    });
    co_await Await(holder);
    auto& r = holder->result;
    // A cancelled query often has no text of its own to report, so done receives "Cancelled" as
    // the reason.
    if (r.cancelled) r.error = "Cancelled";
    // An empty answer with no error also fails, and done then gets an empty string as its reason.
    bool ok = !r.cancelled && r.error.empty() && !r.rawResult.empty();
    isDoingAPI = false;
    if (done) done(ok, ok ? r.rawResult : r.error);
}

// Waits as long as the SDK takes to answer and sets no busy flag. The callback owns the holder
// jointly with the routine, so a late answer still has a valid place to write.
engine::Routine FacebookAssistant::ShareLink(std::string url, std::string title, std::string description,
                                             std::string pictureUrl, std::function<void(bool)> done) {
    auto holder = std::make_shared<Holder>();
    if (auto* sdk = platform::SocialService::Instance())
        sdk->ShareLink(url, title, description, pictureUrl, [holder](const platform::SocialResult& r) {
            holder->result = r;
            holder->done = true;
        });
    else
        holder->done = true, holder->result.error = "No social network";
    engine::WaitUntil answered([holder] { return holder->done; });
    co_await answered;
    if (done) done(holder->result.error.empty() && !holder->result.cancelled);
}

// Keeps a missing permission apart from a refused one: an entry with status "declined" gives
// false, no entry gives none.
std::optional<bool>
FacebookAssistantExtensions::IsPermissionGranted(const FacebookAssistant::PermissionsObject& p,
                                                 const std::string& name) {
    const auto* entry = GetPermission(p, name);
    if (!entry) return std::nullopt;
    return IsGranted(*entry);
}

// The result points into p.data, so it is valid only while p lives and its list is unchanged.
const FacebookAssistant::PermissionObject*
FacebookAssistantExtensions::GetPermission(const FacebookAssistant::PermissionsObject& p,
                                           const std::string& name) {
    for (const auto& entry : p.data)
        if (entry.permission == name) return &entry;
    return nullptr;
}

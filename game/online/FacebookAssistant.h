#pragma once
// The game's only door to the social network's SDK: its callback operations as routines that report
// once, typed reads of the graph answers, and three busy flags. A sign-in or a graph query that gets no
// answer within a minute of real time fails with "Timeout" and signs the SDK out, so a late answer
// changes nothing.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"

#include "platform/social/SocialService.h"

#include "engine/core/Routine.h"
#include "engine/json/Json.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FacebookAssistant : public Singleton<FacebookAssistant>, public IControlPanelDrawer {
public:
    // ---- Graph answers ----
    struct PermissionObject {
        std::string permission;
        std::string status;
        template <class V> void Fields(V& v) {
            v("permission", permission);
            v("status", status);
        }
    };
    struct PermissionsObject {
        std::vector<PermissionObject> data;
        template <class V> void Fields(V& v) { v("data", data); }
    };
    struct PictureObject {
        struct DataObject {
            int height = 0;
            int width = 0;
            bool is_silhouette = false;
            std::string url;
            template <class V> void Fields(V& v) {
                v("height", height);
                v("width", width);
                v("is_silhouette", is_silhouette);
                v("url", url);
            }
        };
        DataObject data;
        template <class V> void Fields(V& v) { v("data", data); }
    };
    struct UserObject {
        std::string name, id, locale, gender;
        PictureObject picture;
        template <class V> void Fields(V& v) {
            v("name", name);
            v("id", id);
            v("locale", locale);
            v("gender", gender);
            v("picture", picture);
        }
    };
    struct MeObject : UserObject {};
    struct FriendObject : UserObject {
        std::string first_name;
        template <class V> void Fields(V& v) {
            UserObject::Fields(v);
            v("first_name", first_name);
        }
    };
    struct FriendsSummaryObject {
        int total_count = 0;
        template <class V> void Fields(V& v) { v("total_count", total_count); }
    };
    struct FriendsObject {
        std::vector<FriendObject> data;
        FriendsSummaryObject summary;
        template <class V> void Fields(V& v) {
            v("data", data);
            v("summary", summary);
        }
    };

    static constexpr const char* MeQuery =
        "/me?fields=picture.type(square).width(200).height(200),name,gender,locale";
    static constexpr const char* PermissionsQuery = "/me/permissions";
    static constexpr const char* FriendsQuery =
        "/me/friends?fields=picture.type(square).width(200).height(200),name,first_name";
    // Real-time seconds a sign-in or a query may take.
    static constexpr float TimeoutSeconds = 60.0f;

    bool autoInit = true;
    bool IsDoingInitialise() const { return isDoingInitialise; }
    bool IsDoingLogin() const { return isDoingLogin; }
    bool IsDoingAPI() const { return isDoingAPI; }

    // The SDK's states (false without an SDK).
    static bool IsInitialized();
    static bool IsLoggedIn();
    static std::optional<platform::SocialAccessToken> CurrentAccessToken();

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

    engine::Routine Initialise(std::function<void()> done = {});
    engine::Routine LogInWithReadPermissions(std::vector<std::string> permissions,
                                             std::function<void(bool)> done);
    void Logout();
    engine::Routine API(std::string query, std::string method,
                        std::function<void(bool, const std::string&)> done);
    // The answer read as T; an answer that does not read is a failure.
    template <class T> engine::Routine Get(std::string query, std::function<void(bool, const T&)> done) {
        auto raw = std::make_shared<std::pair<bool, std::string>>();
        std::function<void(bool, const std::string&)> answered = [raw](bool ok, const std::string& text) {
            raw->first = ok;
            raw->second = text;
        };
        co_await API(std::move(query), "GET", std::move(answered));
        std::optional<T> value;
        if (raw->first) value = engine::Json::ReadNew<T>(raw->second);
        const bool ok = value.has_value();
        const T result = ok ? *value : T{};
        if (done) done(ok, result);
    }
    engine::Routine GetPermissions(std::function<void(bool, const PermissionsObject&)> done) {
        return Get<PermissionsObject>(PermissionsQuery, std::move(done));
    }
    engine::Routine GetMe(std::function<void(bool, const MeObject&)> done) {
        return Get<MeObject>(MeQuery, std::move(done));
    }
    engine::Routine GetFriends(std::function<void(bool, const FriendsObject&)> done) {
        return Get<FriendsObject>(FriendsQuery, std::move(done));
    }
    engine::Routine ShareLink(std::string url, std::string title, std::string description,
                              std::string pictureUrl, std::function<void(bool)> done);

    // ---- Debug page: the SDK's state, sign-in and queries by hand ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    std::string debugApiText = "/";
    std::string debugLoginPermissions;
    const std::string& DebugScrollText() const { return debugScrollText; }

private:
    std::optional<PermissionsObject> debugPermissions;
    std::optional<MeObject> debugMe;
    std::optional<FriendsObject> debugFriends;
    std::string debugScrollText;
    engine::Vector2 debugScroll;

    struct Holder {
        bool done = false;
        platform::SocialResult result;
    };
    // Starts an SDK call whose answer fills the holder (an SDK-less run answers an error at once).
    static std::shared_ptr<Holder>
    Ask(const std::function<void(platform::SocialService&, platform::SocialService::Done)>& call);
    // Waits for the holder, or for the time-out (then signs the SDK out and fails with "Timeout").
    engine::Routine Await(std::shared_ptr<Holder> holder);

    bool isDoingInitialise = false;
    bool isDoingLogin = false;
    bool isDoingAPI = false;
};

// Helpers on the graph answers.
class FacebookAssistantExtensions {
public:
    // None when no entry has that name; else whether the first such entry is granted.
    static std::optional<bool> IsPermissionGranted(const FacebookAssistant::PermissionsObject& p,
                                                   const std::string& name);
    static const FacebookAssistant::PermissionObject*
    GetPermission(const FacebookAssistant::PermissionsObject& p, const std::string& name);
    static bool IsGranted(const FacebookAssistant::PermissionObject& p) { return p.status == "granted"; }
    static const std::string& GetPictureUrl(const FacebookAssistant::UserObject& u) {
        return u.picture.data.url;
    }
};

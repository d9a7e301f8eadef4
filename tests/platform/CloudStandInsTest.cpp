/*
 * Runs the local social service and the local game backend against one shared cloud folder and
 * checks that they agree on who the player is. Device makes a social service with a data file of
 * its own, SignIn gets it an account through the presenter, and Login hands the resulting token to
 * a backend. The tests cover two devices on one account, a relaunch, a sign-out, refused tokens
 * and a cloud file that is damaged and then restored. The presenter is static, so the fixture sets
 * it before each test and clears it afterwards.
 */
#include "platform/gamebackend/LocalGameBackendService.h"
#include "platform/social/LocalSocialService.h"

#include "engine/io/TestSupport.h"
#include "game/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using platform::GameBackendCredential;
using platform::GameBackendData;
using platform::GameBackendError;
using platform::GameBackendLoginResult;
using platform::LocalGameBackendService;
using platform::LocalSocialService;
using platform::SocialResult;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temp folder must stay declared before the cloud path, which is built from it. The answer is
// what the sign-in prompt replies: a name signs in, and no value cancels.
struct CloudFolder : ::testing::Test {
    TempFolder temp;
    std::filesystem::path cloud = temp.path / "cloud";
    std::optional<std::string> answer = "Ada";

    void SetUp() override {
        LocalSocialService::SetPresenter([this](const std::string&, auto done) { done(answer); });
    }
    // The presenter captures this fixture, so it must be gone before the fixture is.
    void TearDown() override { LocalSocialService::SetPresenter({}); }

    // The cloud folder is shared and the text file belongs to the name, so a new name is a new
    // device and a repeated name is a relaunch of the same one.
    std::unique_ptr<LocalSocialService> Device(const char* name) {
        auto social =
            std::make_unique<LocalSocialService>(cloud, temp.path / (std::string(name) + ".txt"), "app");
        social->Init({});
        return social;
    }
    // The result can be returned straight away because the fixture's presenter answers inside the
    // call.
    static SocialResult SignIn(LocalSocialService& social) {
        SocialResult result;
        social.LogInWithReadPermissions({"public_profile"}, [&](const SocialResult& r) { result = r; });
        return result;
    }
    // The backend player id the token signs in as, or the error's name.
    static std::string Login(LocalGameBackendService& backend, const std::string& token) {
        // This local hides nothing the function could use: the function is static and can't reach
        // the fixture's answer.
        std::string answer;
        backend.Login(
            GameBackendCredential::Facebook, token, true,
            [&](const GameBackendLoginResult& r) { answer = r.playFabId; },
            [&](const GameBackendError& e) { answer = platform::ToString(e.error); });
        return answer;
    }
};

TEST_F(CloudFolder, TwoDataFoldersOnOneCloudFolderAreOnePlayer) {
    auto a = Device("a");
    ASSERT_TRUE(SignIn(*a).error.empty());
    LocalGameBackendService backendA(cloud, "title");
    const std::string player = Login(backendA, a->CurrentAccessToken()->tokenString);
    ASSERT_FALSE(player.empty());
    bool written = false;
    // The key "platform" is both written and listed for removal; the data read back through B
    // lacks it, so the removal wins.
    backendA.UpdateUserData(
        {{"currentChapter", "2"}, {"platform", "x"}}, {"platform"}, [&](const bool&) { written = true; },
        [](const GameBackendError&) {});
    ASSERT_TRUE(written);

    auto b = Device("b");
    ASSERT_FALSE(b->IsLoggedIn());
    ASSERT_TRUE(SignIn(*b).error.empty());
    LocalGameBackendService backendB(cloud, "title");
    EXPECT_EQ(Login(backendB, b->CurrentAccessToken()->tokenString), player);
    GameBackendData data;
    backendB.GetUserData(
        std::nullopt, [&](const GameBackendData& d) { data = d; }, [](const GameBackendError&) {});
    EXPECT_EQ(data, (GameBackendData{{"currentChapter", "2"}}));

    // A relaunch of A is signed in again with a fresh token; the files hold no token in the clear.
    const std::string old = a->CurrentAccessToken()->tokenString;
    a.reset();
    auto again = Device("a");
    ASSERT_TRUE(again->IsLoggedIn());
    EXPECT_NE(again->CurrentAccessToken()->tokenString, old);
    // The walk starts at the temp folder, so it covers the cloud's files as well as both devices'
    // own.
    for (const auto& file : std::filesystem::recursive_directory_iterator(temp.path))
        if (file.is_regular_file()) {
            const std::string bytes = ReadAll(file.path());
            EXPECT_EQ(bytes.find(old), std::string::npos) << file.path();
            EXPECT_EQ(bytes.find(again->CurrentAccessToken()->tokenString), std::string::npos) << file.path();
        }

    // Signing out forgets the account on this data folder only.
    again->LogOut();
    EXPECT_FALSE(Device("a")->IsLoggedIn());
    EXPECT_TRUE(Device("b")->IsLoggedIn());
}

TEST_F(CloudFolder, OnlyTokensTheSocialNetworkIssuedSignIn) {
    LocalGameBackendService backend(cloud, "title");
    EXPECT_EQ(Login(backend, "made-up"), "InvalidFacebookToken");
    EXPECT_FALSE(backend.IsClientLoggedIn());
    // From here the prompt replies with no value, which the sign-in reports as cancelled.
    answer.reset();
    auto a = Device("a");
    EXPECT_TRUE(SignIn(*a).cancelled);
    EXPECT_FALSE(a->IsLoggedIn());
    // No identity token can be checked on this machine.
    std::string apple;
    backend.Login(
        GameBackendCredential::Apple, "header.payload.signature", true, [&](const GameBackendLoginResult&) {},
        [&](const GameBackendError& e) { apple = platform::ToString(e.error); });
    EXPECT_EQ(apple, "Unknown");
}

// A cloud file that can't be read keeps the player signed in; the file is named once in the log and
// tried again, and once it is right again the token that was issued meanwhile signs in to the backend.
TEST_F(CloudFolder, ADamagedCloudFileKeepsThePlayerSignedInAndIsTriedAgain) {
    std::string account;
    {
        // The scope ends this service before its cloud file is copied and overwritten.
        auto a = Device("a");
        ASSERT_TRUE(SignIn(*a).error.empty());
        account = a->CurrentAccessToken()->userId;
    }
    const std::filesystem::path file = cloud / "cloud.sqlite";
    const std::string good = ReadAll(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');

    // Starts before the device is made, so that a line logged while it is being constructed is
    // counted too.
    iotest::LogCapture log;
    auto a = Device("a");
    ASSERT_TRUE(a->IsLoggedIn());
    EXPECT_EQ(a->CurrentAccessToken()->userId, account);
    EXPECT_TRUE(std::filesystem::exists(temp.path / "a.txt")) << "the device stays signed in";
    LocalGameBackendService backend(cloud, "title");
    // An unreadable file is reported as an outage, not as a bad token, so the token can still be
    // used later.
    EXPECT_EQ(Login(backend, a->CurrentAccessToken()->tokenString), "ServiceUnavailable");
    int named = 0;
    for (const auto& line : log.lines)
        named += line.text.find(file.string()) != std::string::npos;
    EXPECT_EQ(named, 1) << "one line names the file, however often it is tried";
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);

    // The device and the backend stay alive across the repair, so the logins below show that a
    // running backend picks the file up again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << good;
    EXPECT_FALSE(Login(backend, a->CurrentAccessToken()->tokenString).empty());
    // Login answers an error's name in the same string as a player id, so a non-empty answer has
    // to be told apart from these two errors.
    EXPECT_NE(Login(backend, a->CurrentAccessToken()->tokenString), "InvalidFacebookToken");
    EXPECT_NE(Login(backend, a->CurrentAccessToken()->tokenString), "ServiceUnavailable");
}

} // namespace

// The desktop stand-ins' records in the data folder: one JSON line a call, rotated at their size limit;
// attribution's organic conversion; the permissions file.
#include "platform/attribution/LocalAttributionService.h"
#include "platform/os/LocalOsServices.h"
#include "platform/records/JsonLinesFile.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

using namespace platform;

namespace {

// Each test declares its TempDir first, so it is destroyed last and the folder outlives the
// objects that write into it. The random suffix keeps two runs on one machine from sharing a
// folder.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::random_device seed;
        path = std::filesystem::temp_directory_path() / ("pictogrid-records-" + std::to_string(seed()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // The overload with an error code reports a file system error instead of throwing; a throw
        // out of a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// parse throws on a line that isn't complete JSON, so a record broken over two lines or cut short
// fails the test. A missing file gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

} // namespace

TEST(JsonLinesFileTest, OneLineACallRotatedAtItsLimit) {
    TempDir dir;
    JsonLinesFile file(dir.path / "calls.jsonl", 200);
    file.Write("LogEvent", {{"name", "app_open"}});
    auto lines = Lines(dir.path / "calls.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["call"], "LogEvent");
    EXPECT_EQ(lines[0]["name"], "app_open");
    EXPECT_TRUE(lines[0]["time"].get<std::string>().ends_with("Z")) << "UTC";
    // These calls push the file past 200 bytes. The full file must move to "calls.jsonl.1", and
    // the newest record must be in the current file, not in the rotated one.
    for (int i = 0; i < 5; ++i)
        file.Write("LogEvent", {{"name", "event" + std::to_string(i)}});
    EXPECT_TRUE(std::filesystem::exists(dir.path / "calls.jsonl.1"));
    EXPECT_LE(std::filesystem::file_size(dir.path / "calls.jsonl"), 200u);
    EXPECT_EQ(Lines(dir.path / "calls.jsonl").back()["name"], "event4");
}

TEST(LocalAttributionServiceTest, AnOrganicConversionAFewFramesAfterTheStartAndNoKey) {
    TempDir dir;
    LocalAttributionService service(dir.path / "attribution.jsonl");
    std::string conversion;
    service.Init("secret-dev-key", "", {[&](const std::string& json) { conversion = json; }, {}, {}});
    service.Start();
    // Counting from 1 makes ConversionAfterFrames - 1 calls, so the conversion is still due. The
    // single call after the loop is the one that must deliver it.
    for (int frame = 1; frame < LocalAttributionService::ConversionAfterFrames; ++frame)
        service.DeliverPending();
    EXPECT_TRUE(conversion.empty());
    service.DeliverPending();
    EXPECT_NE(conversion.find("Organic"), std::string::npos);
    // Read as raw text rather than parsed, so the key would be found under whatever field it was
    // written.
    std::ifstream in(dir.path / "attribution.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("secret-dev-key"), std::string::npos) << "only whether a key is set";
    EXPECT_NE(text.str().find("\"devKeySet\":true"), std::string::npos);
}

TEST(LocalOsServicesTest, ARequestGrantsUnlessTheFileSaysDeny) {
    TempDir dir;
    const auto file = dir.path / "os-permissions.json";
    // The temporary stream closes at the end of this statement, so the denial is on disk before
    // the service below is given the file.
    std::ofstream(file) << R"({"android.permission.CAMERA": "deny"})";
    LocalOsServices os(file);
    EXPECT_EQ(os.SdkLevel(), 34);
    const std::string notify = "android.permission.POST_NOTIFICATIONS";
    EXPECT_EQ(os.CheckPermission(notify), PermissionStatus::NotAsked);
    PermissionStatus answer = PermissionStatus::NotAsked;
    os.RequestPermission(notify, [&](PermissionStatus s) { answer = s; });
    EXPECT_EQ(answer, PermissionStatus::Granted);
    // A second service on the same file has no memory of the request, so the grant can only come
    // from what the first one wrote.
    EXPECT_EQ(LocalOsServices(file).CheckPermission(notify), PermissionStatus::Granted) << "kept in the file";
    os.RequestPermission("android.permission.CAMERA", [&](PermissionStatus s) { answer = s; });
    // The variable still held Granted from the request before, so Denied also proves that this
    // callback ran, and within the call.
    EXPECT_EQ(answer, PermissionStatus::Denied);
    std::string id;
    os.RequestAdvertisingId([&](const std::string& value, bool, const std::string&) { id = value; });
    EXPECT_EQ(id, OsServices::ZeroAdvertisingId);
}

// What a planted file does to the places the game opens in its data folder: a link leading out, a
// FIFO, a folder or a huge file where a file belongs. Each place refuses it or copes with it: nothing
// outside the folder changes, nothing waits, and the game goes on (the store keeps values in memory).
#include "platform/records/JsonLinesFile.h"

#include "engine/app/Application.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/SqliteKeyValueStore.h"

#include "game/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::Application;

enum class Kind { LinkOut, Fifo, Folder, Huge };
enum class Place { Store, JsonLines, IncomingLinks, Lock, Settings };

const char* Name(Kind kind) {
    switch (kind) {
    case Kind::LinkOut:
        return "a link out of the folder";
    case Kind::Fifo:
        return "a FIFO";
    case Kind::Folder:
        return "a folder";
    case Kind::Huge:
        return "a huge file";
    }
    return "?";
}

const char* FileOf(Place place) {
    switch (place) {
    case Place::Store:
        return "prefs.sqlite";
    case Place::JsonLines:
        return "analytics.jsonl";
    case Place::IncomingLinks:
        return "incoming-links";
    case Place::Lock:
        return "instance.lock";
    case Place::Settings:
        return "NativeAds.json";
    }
    return "?";
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Plant(Kind kind, const fs::path& at, const fs::path& outside) {
    switch (kind) {
    case Kind::LinkOut:
        fs::create_symlink(outside, at);
        break;
    case Kind::Fifo:
        ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
        break;
    case Kind::Folder:
        fs::create_directories(at);
        break;
    case Kind::Huge:
        std::ofstream(at).put('x');
        fs::resize_file(at, 64u * 1024 * 1024); // sparse: big to read, cheap to make
        break;
    }
}

// The place's own work on the planted file, as the game does it.
void Use(Place place, const fs::path& file) {
    switch (place) {
    case Place::Store: {
        engine::SqliteKeyValueStore store(file);
        store.SetString("k", "v");
        store.Flush();
        EXPECT_EQ(store.GetString("k"), "v"); // the game goes on, in memory if need be
        break;
    }
    case Place::JsonLines: {
        platform::JsonLinesFile lines(file);
        lines.Write("hello");
        break;
    }
    case Place::IncomingLinks: {
        std::vector<std::string> heard;
        auto token =
            Application::deepLinkActivated.Subscribe([&](const std::string& u) { heard.push_back(u); });
        Application::PollLinks();
        Application::PostLink("pictogrid://shop");
        Application::PollLinks();
        Application::deepLinkActivated.Unsubscribe(token);
        for (const std::string& url : heard)
            EXPECT_EQ(url, "pictogrid://shop"); // never the outside file's lines
        break;
    }
    case Place::Lock:
        // Fails closed, with the reason.
        EXPECT_FALSE(Application::ClaimSingleInstance());
        EXPECT_FALSE(Application::SingleInstanceError().empty());
        break;
    case Place::Settings:
        EXPECT_FALSE(engine::Files::ReadText(file, 1024 * 1024));
        break;
    }
}

TEST(HostileFiles, APlantedFileChangesNothingOutsideAndNothingWaits) {
    const Kind kinds[] = {Kind::LinkOut, Kind::Fifo, Kind::Folder, Kind::Huge};
    const Place places[] = {Place::Store, Place::JsonLines, Place::IncomingLinks, Place::Lock,
                            Place::Settings};
    for (Kind kind : kinds)
        for (Place place : places) {
            // A huge lock file is still a lock, and taking it would hold it for the rest of this process.
            if (place == Place::Lock && kind == Kind::Huge) continue;
            SCOPED_TRACE(std::string(Name(kind)) + " at " + FileOf(place));
            TempFolder temp;
            const fs::path data = temp.path / "data";
            const fs::path outside = temp.path / "outside.txt";
            fs::create_directories(data);
            std::ofstream(outside) << "line one\nline two\n";
            engine::Folders::SetPersistentDataPath(data);
            Application::Reset();
            const fs::path file = data / FileOf(place);
            Plant(kind, file, outside);
            // A wait on the FIFO would end the test here instead of hanging it.
            ::alarm(20);
            Use(place, file);
            ::alarm(0);
            EXPECT_EQ(ReadAll(outside), "line one\nline two\n");
            std::vector<fs::path> beside;
            for (const auto& entry : fs::directory_iterator(temp.path))
                beside.push_back(entry.path().filename());
            EXPECT_EQ(beside.size(), 2u) << "something was made beside the data folder";
            if (kind == Kind::LinkOut) {
                EXPECT_TRUE(fs::is_symlink(file)) << "the link was moved or replaced";
            }
        }
}

} // namespace

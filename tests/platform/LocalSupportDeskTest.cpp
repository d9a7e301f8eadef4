/*
 * Runs the support desk and its file-backed stores against temporary folders and reads back what
 * lands there. A presenter set on the desk's class stands in for the screen: it keeps the
 * callbacks the desk hands over, and the test calls them as a player would. Desk events arrive on
 * another thread, so they are gathered under a mutex and awaited by polling. The presenter is
 * shared static state that refers to a test's local variables, so it has to be cleared before that
 * test returns.
 */
#include "platform/supportdesk/LocalSupportDesk.h"
#include "platform/supportdesk/LocalSupportStores.h"

#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

namespace {

// Filled on the desk's thread and read on the test's. Names returns a copy, so a caller can
// compare the list without holding the lock while more events arrive.
struct Heard {
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<std::thread::id> threads;
    std::vector<std::string> Names() {
        std::lock_guard lock(mutex);
        return names;
    }
};

// Polls up to 400 times, 5 ms apart, so it gives up after about two seconds. It returns whatever
// has arrived by then, and a missing event shows up as a mismatch in the caller's comparison
// instead of a hang.
std::vector<std::string> WaitFor(Heard& heard, std::size_t count) {
    for (int i = 0; i < 400 && heard.Names().size() < count; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return heard.Names();
}

TEST(LocalSupportDeskTest, ASentMessageGoesToTheOutboxAndEventsComeFromTheDesksThread) {
    const auto folder = std::filesystem::temp_directory_path() / "pictogrid-support-desk-test";
    std::filesystem::remove_all(folder);
    platform::LocalSupportDesk::ScreenEvents screen;
    bool closedByDesk = false;
    // The function returned here is the desk's way to close the screen. It calls screen.closed, so
    // the desk hears of the closing just as it would if the player had closed it. Both lambdas
    // capture by reference and need screen and closedByDesk to stay alive.
    platform::LocalSupportDesk::SetPresenter([&](const platform::SupportDisplay&, auto events) {
        screen = std::move(events);
        return std::function<void()>([&] {
            closedByDesk = true;
            screen.closed();
        });
    });
    Heard heard;
    {
        // The inner scope destroys the desk before the outbox is read, while screen lives on
        // outside it so that its send can be called afterwards.
        platform::LocalSupportDesk desk(folder / "outbox");
        desk.SetListener({[&](const std::string& name, const nlohmann::json&) {
                              // The name and its thread id go in under one lock, so once WaitFor
                              // has seen four names the four ids are there too.
                              std::lock_guard lock(heard.mutex);
                              heard.names.push_back(name);
                              heard.threads.push_back(std::this_thread::get_id());
                          },
                          {}});
        platform::SupportDisplay display;
        display.config["tags"] = {"dataprotection", "hsx", "google"};
        display.config["customMetadata"] = {{"Context", "Settings/DeleteAccount"}};
        desk.Show(display);
        EXPECT_FALSE(screen.send) << "nothing shows before the desk is installed";
        desk.Install("app", "domain", {});
        desk.Login({{"userId", "player-1"}});
        // The same Show that did nothing above now reaches the presenter, as Install has run in
        // between. Login comes first so that the message carries the user id checked in the file
        // below.
        desk.Show(display);
        ASSERT_TRUE(screen.send);
        screen.send("Please delete my account");
        // The close function has run by the time CloseSession returns, so closedByDesk can be
        // checked without waiting. The events it causes still need WaitFor.
        desk.CloseSession();
        EXPECT_TRUE(closedByDesk);
        EXPECT_EQ(WaitFor(heard, 4), (std::vector<std::string>{"helpshiftSessionStarted", "conversationStart",
                                                               "messageAdd", "helpshiftSessionEnded"}));
        for (auto id : heard.threads)
            EXPECT_NE(id, std::this_thread::get_id());
    }
    // A default-constructed directory_iterator is the end marker, so this collects the folder's
    // entries. One message gives one file; opening and closing the session add none.
    std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(folder / "outbox"), {});
    ASSERT_EQ(files.size(), 1u);
    auto written = nlohmann::json::parse(*engine::Files::ReadText(files[0], 1 << 20));
    EXPECT_EQ(written["message"], "Please delete my account");
    EXPECT_EQ(written["userId"], "player-1");
    EXPECT_EQ(written["tags"], nlohmann::json({"dataprotection", "hsx", "google"}));
    EXPECT_EQ(written["customMetadata"]["Context"], "Settings/DeleteAccount");
    // The desk is gone: a late screen callback reaches nothing.
    screen.send("late");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "outbox"), {}), 1);
    // Drops the lambda that refers to this test's locals, which a later Show in another test would
    // otherwise call after they are gone.
    platform::LocalSupportDesk::SetPresenter({});
    std::filesystem::remove_all(folder);
}

TEST(LocalSupportDeskTest, LocalStoresStayInsideTheirFolders) {
    const auto folder = std::filesystem::temp_directory_path() / "pictogrid-support-stores-test";
    std::filesystem::remove_all(folder);
    platform::LocalSupportStores stores(folder);
    // Addresses are made by the store and handed back to it: ReportAddress turns a file name into
    // one, and PutReport maps it to a file under outbox.
    const std::string address = stores.ReportAddress("0123abcd.html");
    auto put = stores.PutReport(address, "<html></html>");
    // A local put is finished when the call returns, so the test checks it without polling.
    ASSERT_TRUE(put->IsDone());
    EXPECT_TRUE(put->Ok()) << put->Error();
    EXPECT_TRUE(std::filesystem::exists(folder / "outbox" / "0123abcd.html"));
    EXPECT_FALSE(stores.PutReport("file:///etc/passwd", "x")->Ok());
    // The name would climb out of the outbox through its parent folder. The failure may come from
    // either call, since the test looks only at the final result.
    EXPECT_FALSE(stores.PutReport(stores.ReportAddress("../escape.html"), "x")->Ok());

    std::filesystem::create_directories(folder / "attachments" / "pictogrid");
    engine::Files::WriteText(folder / "attachments" / "pictogrid" / "grant.json", "{}");
    auto got = stores.GetAttachment(stores.AttachmentAddress("pictogrid", "grant.json"));
    EXPECT_TRUE(got->Ok());
    EXPECT_EQ(got->Body(), "{}");
    EXPECT_FALSE(stores.GetAttachment(stores.AttachmentAddress("pictogrid", "missing.json"))->Ok());
    // A base address that is not https keeps the files local.
    platform::LocalSupportStores plain(folder, {"http://reports.example", ""});
    EXPECT_EQ(plain.ReportAddress("a.html").rfind("file://", 0), 0u);
    std::filesystem::remove_all(folder);
}

} // namespace

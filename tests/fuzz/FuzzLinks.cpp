// Links that open the game while it runs, as a second start hands them over in "incoming-links" (or
// anything else could leave there): each line becomes one deep link, the file is emptied, and the
// support desk reads its links from them.
#include "FuzzSupport.h"

#include "online/HSXAttachment.h"

#include "engine/app/Application.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    // The data folder, where a second start leaves its links.
    static const bool once = (engine::Folders::SetPersistentDataPath(fuzz::ScratchFolder()), true);
    (void)once;
    if (size == 0) return 0;
    const std::string text(fuzz::Text(data + 1, size - 1));
    const std::filesystem::path file = engine::Application::LinkControlFile();
    if (data[0] % 2 == 0) {
        // The file as found.
        if (!engine::Files::WriteText(file, text)) fuzz::Fail("the scratch file can't be written");
    } else {
        // Handed over by second starts, one link per line of the input.
        std::filesystem::remove(file);
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = std::min(text.find('\n', start), text.size());
            (void)engine::Application::PostLink(text.substr(start, end - start));
            start = end + 1;
        }
    }
    std::vector<std::string> links;
    const auto token = engine::Application::deepLinkActivated.Subscribe([&links](const std::string& link) {
        links.push_back(link);
        std::string failure;
        (void)HSXAttachment::ParseLink(link, failure);
    });
    engine::Application::PollLinks();
    engine::Application::deepLinkActivated.Unsubscribe(token);
    for (const auto& link : links)
        if (link.empty() || link.find('\n') != std::string::npos)
            fuzz::Fail("a deep link that is not one line");
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) != 0 && !ec) fuzz::Fail("handed-over links left in the file");
    // Taken once: a second poll finds nothing.
    bool again = false;
    const auto second =
        engine::Application::deepLinkActivated.Subscribe([&again](const std::string&) { again = true; });
    engine::Application::PollLinks();
    engine::Application::deepLinkActivated.Unsubscribe(second);
    if (again) fuzz::Fail("a handed-over link taken twice");
    return 0;
}

#pragma once
// A download manager with progress, cancel and time-out, and a debug page of running and finished
// downloads.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Downloader : public Singleton<Downloader>, public IControlPanelDrawer {
public:
    // How a download ended: exactly one of the four flags is set.
    struct Result {
        bool Success = false;
        bool Error = false;
        bool Cancelled = false;
        bool TimedOut = false;
        std::optional<std::vector<std::uint8_t>> Bytes; // only on success
        std::optional<std::string> Message;             // none on success

        // The body as ASCII (bytes above 127 become '?'), made on first use; none without a body.
        const std::optional<std::string>& Text() const;

    private:
        mutable std::optional<std::string> text;
        mutable bool decoded = false;
    };

    // One download, for the debug page.
    struct DownloadInfo {
        std::string url;
        float progress = 0;
        engine::DateTime began;
        engine::DateTime ended;
        engine::TimeSpan duration;
        std::string result;
    };

    using Action = std::function<void(const Result&)>;

    // Runs DownloadCR on this manager and waits for it. The time-out is in seconds of game time.
    engine::Routine Download(std::string url, Action action, std::function<void(float)> progress = {},
                             std::function<bool()> cancel = {}, std::optional<float> timeout = {});

    static inline std::vector<std::shared_ptr<DownloadInfo>> current;
    static inline std::vector<std::shared_ptr<DownloadInfo>> history;

    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    // The page's lines, as Draw shows them.
    static std::vector<std::string> PageLines();

private:
    engine::Routine DownloadCR(std::string url, Action action, std::function<void(float)> progress,
                               std::function<bool()> cancel, std::optional<float> timeout);
};

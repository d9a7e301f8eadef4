/*
 * Polls a web request once per frame until it finishes, times out or is cancelled, then hands a
 * Result to the action. Download starts DownloadCR on this manager and waits for it. A run shares
 * one DownloadInfo with the static lists: the record sits in current while the transfer runs and
 * moves to history before the action is called. The debug page builds its lines from both lists.
 */
#include "foundation/config/Downloader.h"

#include "foundation/config/WebRequestExtensions.h"
#include "foundation/helpers/DateTimeExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cstdio>

#include "foundation/text/TextOf.h"

const std::optional<std::string>& Downloader::Result::Text() const {
    if (!decoded) {
        // Set before the body is looked at, so a result without one logs its error once and later
        // calls just return none.
        decoded = true;
        if (Bytes) {
            std::string ascii(Bytes->size(), '?');
            std::transform(Bytes->begin(), Bytes->end(), ascii.begin(),
                           [](std::uint8_t b) { return b < 128 ? static_cast<char>(b) : '?'; });
            text = std::move(ascii);
        } else {
            engine::Debug::LogError("[Downloader] The result has no body to read as text");
        }
    }
    return text;
}

engine::Routine Downloader::Download(std::string url, Action action, std::function<void(float)> progress,
                                     std::function<bool()> cancel, std::optional<float> timeout) {
    engine::Coroutine running = StartCoroutine(
        DownloadCR(std::move(url), std::move(action), std::move(progress), std::move(cancel), timeout));
    co_await running;
}

engine::Routine Downloader::DownloadCR(std::string url, Action action, std::function<void(float)> progress,
                                       std::function<bool()> cancel, std::optional<float> timeout) {
    auto info = std::make_shared<DownloadInfo>();
    info->url = url;
    info->began = engine::DateTime::Now();
    current.push_back(info);
    auto request = engine::WebRequest::Get(url);
    request->SendWebRequest();
    // Scaled time stands still while the time scale is 0, so a paused game doesn't use up the
    // time-out.
    const double start = engine::Time::ScaledTime();

    Result result;
    while (true) {
        // Completion is tested first, so a request that finishes in the frame of its time-out or
        // cancel still counts as finished.
        if (request->IsDone()) {
            // The callback gets 1 after an error as well, so 1 means ended, not succeeded.
            if (progress) progress(1);
            info->progress = 1;
            if (WebRequestExtensions::IsAnyError(*request)) {
                result.Error = true;
                result.Message = request->Error();
                info->result = request->Error();
            } else {
                result.Success = true;
                result.Bytes = request->Bytes();
                info->result = "Success";
            }
            break;
        }
        info->progress = request->DownloadProgress();
        if (progress) progress(info->progress);
        // Only an absent value means no limit; a time-out of 0 ends an unfinished download as soon
        // as game time has advanced.
        if (timeout && engine::Time::ScaledTime() - start > *timeout) {
            request->Dispose();
            char message[64];
            // %g drops trailing zeros, so 10 reads "10 seconds" and 2.5 reads "2.5 seconds".
            std::snprintf(message, sizeof message, "Timed out after %g seconds",
                          static_cast<double>(*timeout));
            result.TimedOut = true;
            result.Message = message;
            info->result = "Timed out";
            break;
        }
        if (cancel && cancel()) {
            request->Dispose();
            result.Cancelled = true;
            result.Message = "Cancelled";
            info->result = "Cancelled";
            break;
        }
        co_await engine::NextFrame();
    }
    info->ended = engine::DateTime::Now();
    info->duration = info->ended - info->began;
    // Pointers are compared, not addresses, so two downloads of the same URL don't remove each
    // other's record.
    current.erase(std::remove(current.begin(), current.end(), info), current.end());
    history.push_back(info);
    // Runs last, when the lists are already up to date, and must be set because an empty
    // std::function throws.
    action(result);
}

std::vector<std::string> Downloader::PageLines() {
    using Toolbox::DateTimeExtensions;
    using Toolbox::TextOf;
    std::vector<std::string> lines{"CURRENT"};
    for (const auto& d : current)
        lines.push_back(d->url + " Began:" + DateTimeExtensions::ToStringEnglishGB(d->began) +
                        " Progress:" + TextOf(d->progress));
    lines.emplace_back(); // the gap before the history
    lines.emplace_back("HISTORY");
    for (const auto& d : history)
        lines.push_back(d->url + " Began:" + DateTimeExtensions::ToStringEnglishGB(d->began) +
                        " Ended:" + DateTimeExtensions::ToStringEnglishGB(d->ended) +
                        " Duration:" + TextOf(d->duration.TotalSeconds()) + "s Result:\"" + d->result + "\"");
    return lines;
}

void Downloader::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    Gui::BeginArea(rect);
    for (const auto& line : PageLines()) {
        if (line.empty())
            Gui::Space(rect.height * 0.01f);
        else
            Gui::Label(line, GuiOptions::Size(rect.width, rect.height * 0.04f));
    }
    Gui::EndArea();
}

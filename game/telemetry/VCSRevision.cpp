/*
 * Turns the text of the revision file into a short revision and a source-control type, both held
 * in static members. Value calls Initialise until a parse has succeeded; Initialise reads the
 * file, passes the text to Parse, raises OnInitialized on success and logs the outcome. Parse goes
 * by the prefix first, then tries a bare text as a Git hash and last as an SVN number.
 */
#include "telemetry/VCSRevision.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <exception>

namespace {

std::string Trim(const std::string& text) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), space);
    // base() is one past the last character that isn't a space: " ab " gives 1 and 3. For a blank
    // text the two ends cross, which the test below turns into an empty string.
    auto end = std::find_if_not(text.rbegin(), text.rend(), space).base();
    return begin < end ? std::string(begin, end) : std::string();
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::filesystem::path VCSRevision::FilePath() {
    return engine::Folders::StreamingAssetsPath() / "VCSRevision.txt";
}

const std::string& VCSRevision::Value() {
    if (!initialized) Initialise();
    return value;
}

std::string VCSRevision::VCSName() {
    // Doesn't load anything: before a successful parse the answer is "Unknown".
    switch (vcsType) {
    case VCSType::SVN:
        return "SVN";
    case VCSType::Git:
        return "Git";
    case VCSType::Unknown:
        break;
    }
    return "Unknown";
}

void VCSRevision::Reset() {
    value = unknownValue;
    vcsType = VCSType::Unknown;
    initialized = false;
    isInitializing = false;
}

std::optional<std::string> VCSRevision::ParseGit(const std::string& raw, std::string& resultText) {
    const std::string text = Trim(raw);
    // Too short for a hash, but no reason is given: a bare "12345" goes on to ParseSVN.
    if (text.size() <= 6) return std::nullopt;
    // Kept as text: a full hash (40 digits, or 64 in a SHA-256 repository) is far wider than any number.
    auto hex = [](unsigned char c) { return std::isxdigit(c) != 0; };
    if (text.size() > MaxGitDigits || !std::all_of(text.begin(), text.end(), hex)) {
        resultText = "File does not contain a valid Git hash";
        return std::nullopt;
    }
    return text.substr(0, 7);
}

std::optional<std::string> VCSRevision::ParseSVN(const std::string& raw, std::string& resultText) {
    const std::string text = Trim(raw);
    std::int32_t number = 0;
    const char* begin = text.data();
    // from_chars takes no plus sign, so it is stepped over; the returned text keeps it.
    if (!text.empty() && text[0] == '+') ++begin;
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), number, 10);
    // The number must reach the end of the text, so "42M" fails, and 2147483648 fails as out of
    // range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        resultText = "File does not contain a valid SVN revision";
        return std::nullopt;
    }
    return text;
}

void VCSRevision::Parse(const std::string& raw, std::string& resultText) {
    vcsType = VCSType::Unknown;
    value = unknownValue;
    // A trailing newline (or any white space around the text) is not part of the revision.
    const std::string input = Trim(raw);
    // Keeps the caller's reason, such as a file that couldn't be read.
    if (input.empty()) return;
    auto accept = [](VCSType type, const std::string& revision) {
        vcsType = type;
        value = revision;
        initialized = true;
    };
    const auto colon = input.find(':');
    if (colon != std::string::npos) {
        const std::string kind = Lower(input.substr(0, colon));
        // "GIT: 0123abcdef" gives "git" and " 0123abcdef"; ParseGit trims that and returns
        // "0123abc".
        const std::string rest = input.substr(colon + 1);
        if (kind == "svn") {
            if (auto revision = ParseSVN(rest, resultText)) accept(VCSType::SVN, *revision);
        } else if (kind == "git") {
            if (auto revision = ParseGit(rest, resultText)) accept(VCSType::Git, *revision);
        } else {
            resultText = "File does not contain a recognised VCS type (" + input.substr(0, colon) + ")";
        }
    }
    if (initialized) return;
    // The fall-backs keep a reason already given.
    std::string fallback;
    // Only a text without a colon can pass here, as neither parser accepts one.
    if (auto revision = ParseGit(input, fallback))
        accept(VCSType::Git, *revision);
    else if (auto svn = ParseSVN(input, fallback))
        accept(VCSType::SVN, *svn);
    if (!initialized && resultText.empty()) resultText = fallback;
}

void VCSRevision::Initialise() {
    // A call made while another is still running returns at once instead of reading again.
    if (initialized || isInitializing) return;
    isInitializing = true;
    const auto started = std::chrono::steady_clock::now();
    std::string resultText, input;
    try {
        if (auto text = engine::Files::ReadText(FilePath()))
            input = *text;
        else
            resultText = "Could not read " + FilePath().string();
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("[VCSRevision] ") + ex.what());
        input.clear();
    }
    Parse(input, resultText);
    // Raised after value and type are set, so a handler can read both.
    if (initialized) OnInitialized.Raise(value);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    engine::Debug::Log("[VCSRevision] VCSRevision init/load: elapsed time " + std::to_string(seconds) +
                       " seconds [result: " + resultText + "] [data: " + Trim(input) + "]");
    isInitializing = false;
}

#pragma once
// The build's source-control revision, read from "VCSRevision.txt" in the streaming assets, which the
// build writes: "git:" and the commit's hash, "svn:" and a revision number, or a bare revision. The
// settings popup shows it after the app version.
#include "engine/core/Event.h"

#include <filesystem>
#include <optional>
#include <string>

class VCSRevision {
public:
    enum class VCSType { Unknown = 0, SVN = 1, Git = 2 };
    static constexpr const char* unknownValue = "<unknown>";

    // Reads the file on the first call and after a failed read.
    static const std::string& Value();
    static std::string VCSName();
    static VCSType Type() { return vcsType; }
    static std::filesystem::path FilePath();
    // Reads and parses the file (nothing while a read succeeded already).
    static void Initialise();
    // Parses the file's text; the result text says why a text wasn't understood.
    static void Parse(const std::string& input, std::string& resultText);

    // The first 7 characters of a hash: more than 6 and at most MaxGitDigits hexadecimal digits.
    static constexpr std::size_t MaxGitDigits = 64;
    static std::optional<std::string> ParseGit(const std::string& text, std::string& resultText);
    // A decimal 32-bit integer, as given.
    static std::optional<std::string> ParseSVN(const std::string& text, std::string& resultText);

    static inline engine::Event<const std::string&> OnInitialized;

    // Back to before the first use (tests).
    static void Reset();

private:
    static inline std::string value = unknownValue;
    static inline VCSType vcsType = VCSType::Unknown;
    static inline bool initialized = false;
    static inline bool isInitializing = false;
};

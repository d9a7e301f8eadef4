#pragma once
// Shared pieces of the fuzz targets: quiet logging, and reading a data asset the way Resources does.
#include "engine/core/Debug.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The targets feed garbage on purpose: the log lines it earns would drown the fuzzer's own output.
inline void Quiet() {
    static const bool once = [] {
        engine::Debug::SetConsoleEnabled(false);
        return true;
    }();
    (void)once;
}

// A finding: the fuzzer reports the input that led here.
[[noreturn]] inline void Fail(const char* what) {
    __builtin_fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// A folder of this process's own for the files a target writes, removed when the run ends.
inline const std::filesystem::path& ScratchFolder() {
    // Never destroyed, so the removal at exit can still name it.
    static const std::filesystem::path* folder = [] {
        char pattern[] = "/tmp/pictogrid-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) Fail("no scratch folder");
        return new std::filesystem::path(made);
    }();
    static const bool removed = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*folder, ec);
        });
        return true;
    }();
    (void)removed;
    return *folder;
}

// Reads the text into a fresh T as a loaded asset or record is read (OnLoaded included). When it reads,
// what it writes must read back and write the same text again: a saved record survives its next load.
template <class T> void ReadWriteRead(std::string_view text) {
    T first{};
    if (!engine::Json::Read(text, first)) return;
    if constexpr (requires { first.OnLoaded(); }) first.OnLoaded();
    const std::string written = engine::Json::Write(first);
    T second{};
    if (!engine::Json::Read(written, second)) Fail("a written record does not read back");
    if (engine::Json::Write(second) != written) Fail("a record read back writes another text");
}

} // namespace fuzz

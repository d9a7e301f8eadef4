/*
 * Turns a clip name into a shared clip by probing the audio folder. Load asks the cache first,
 * then checks the name, then looks on disk. Hits alone are cached, so a missing clip is searched
 * for and logged again on the next request.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Debug.h"
#include "engine/io/Folders.h"

#include <cstdint>
#include <fstream>
#include <map>

namespace engine {

namespace {
std::filesystem::path& folderOverride() {
    static std::filesystem::path f;
    return f;
}
std::map<std::string, AudioClipPtr>& cache() {
    static std::map<std::string, AudioClipPtr> c;
    return c;
}

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

// Clip names become file names, so they must not climb out of the folder.
bool safeName(const std::string& name) {
    // An embedded NUL would end the path early in system calls, so the file opened would not be
    // the name checked.
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    std::filesystem::path p(name);
    // The root-name test catches Windows names such as "C:x", which are relative to a drive and so
    // not absolute.
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
} // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path path, float length)
    : name_(std::move(name)), path_(std::move(path)), length_(length) {}

std::filesystem::path AudioClip::Folder() {
    return folderOverride().empty() ? Folders::AssetsPath() / "Audio" : folderOverride();
}

void AudioClip::Folder(std::filesystem::path f) {
    folderOverride() = std::move(f);
}

AudioClipPtr AudioClip::Load(const std::string& name) {
    auto& c = cache();
    // kept by folder and name, so a test's own folder never hands out another folder's clip
    std::string key = Folder().string() + '\n' + name;
    if (auto it = c.find(key); it != c.end()) return it->second;
    if (!safeName(name)) {
        Debug::LogWarning("[AudioClip] Bad clip name \"" + name + "\"");
        return nullptr;
    }
    // The order decides when both files exist: the .wav wins.
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path path = Folder() / (name + ext);
        // With an error code, a path that can't be examined counts as no file instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) {
            float length = std::string(ext) == ".wav" ? WavLength(path) : 0.0f;
            auto clip = std::make_shared<const AudioClip>(name, path, length);
            c.emplace(key, clip);
            return clip;
        }
    }
    Debug::LogWarning("[AudioClip] No clip \"" + name + "\" in " + Folder().string());
    return nullptr;
}

// Walks the RIFF chunks, taking the byte rate from "fmt " and dividing the size of "data" by it.
// 44100 Hz, 2 channels and 16 bits make 176400 bytes a second, so 352800 bytes of data last 2
// seconds.
float AudioClip::WavLength(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) return 0;
    if (std::string(reinterpret_cast<char*>(head), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(head) + 8, 4) != "WAVE")
        return 0;
    std::uint32_t bytesPerSecond = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        std::string id(reinterpret_cast<char*>(chunk), 4);
        std::uint32_t size = le32(chunk + 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            std::uint16_t channels = le16(fmt + 2);
            std::uint32_t rate = le32(fmt + 4);
            std::uint16_t bits = le16(fmt + 14);
            bytesPerSecond = rate * channels * ((bits + 7u) / 8u);
            // Chunks are padded to an even length. Of a 17-byte chunk 16 bytes are read, leaving 1
            // byte and 1 of padding to skip.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // A data chunk met before any fmt chunk finds the rate still 0 and gives an unknown
            // length.
            return bytesPerSecond ? float(double(size) / bytesPerSecond) : 0.0f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

} // namespace engine

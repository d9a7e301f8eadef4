#pragma once
// A sound by name, from the game's audio folder (<folder>/<name>.wav or .ogg). The clip only knows where
// its data is; the audio backend decodes it when it is first played.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path path, float length);

    const std::string& Name() const { return name_; }
    const std::filesystem::path& Path() const { return path_; }
    // Seconds, read from a WAV header; 0 when unknown (an OGG file, an odd header).
    float Length() const { return length_; }

    // The clip of that name from the audio folder, or null (one log line) when there is no such file.
    // Clips are kept once loaded, so asking again costs a lookup.
    static AudioClipPtr Load(const std::string& name);
    // Folder the clips are read from: the assets' Audio folder unless set (empty: back to that).
    static std::filesystem::path Folder();
    static void Folder(std::filesystem::path folder);

    // Length in seconds of a PCM WAV file, 0 when the header can't be read.
    static float WavLength(const std::filesystem::path& path);

private:
    std::string name_;
    std::filesystem::path path_;
    float length_;
};

} // namespace engine

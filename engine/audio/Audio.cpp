#include "engine/audio/Audio.h"

#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

namespace {
std::unique_ptr<AudioBackend>& current() {
    static std::unique_ptr<AudioBackend> b = std::make_unique<RecordingAudioBackend>();
    return b;
}
unsigned generation = 1;
} // namespace

unsigned Audio::Generation() {
    return generation;
}

AudioBackend& Audio::Backend() {
    return *current();
}

void Audio::Backend(std::unique_ptr<AudioBackend> backend) {
    ++generation;
    current() = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

RecordingAudioBackend* Audio::Recorder() {
    return dynamic_cast<RecordingAudioBackend*>(current().get());
}

} // namespace engine

/*
 * Plays the engine's clips through SDL_mixer and hands out a voice id for each sound started. Play
 * gets the clip's decoded chunk, picks an idle channel and notes the new id in channelVoice_,
 * where Stop, Volume and IsPlaying look it up again. The index in that table is the mixer's
 * channel number, so the two must keep the same length.
 */
#include "frontend/MixerAudioBackend.h"

#include "engine/audio/Audio.h"
#include "engine/core/Debug.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace frontend {

namespace {
constexpr int kChannels = 32;
// Rounds to the mixer's 0 to 128 steps: 0.25 gives 32, and 1.7 is clamped to 128.
int level(float volume) {
    return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
} // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // No backend exists yet whose destructor could undo the steps above, so they are undone
        // here, once the error text is copied.
        if (why) *why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto backend = std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
    backend->channelVoice_.assign(Mix_AllocateChannels(kChannels), 0);
    return backend;
}

bool MixerAudioBackend::Install() {
    std::string why;
    auto mixer = Open(&why);
    if (!mixer) {
        engine::Debug::LogWarning("[Audio] No sound device (" + why + "): playing silently");
        engine::Audio::Backend(nullptr);
        return false;
    }
    engine::Audio::Backend(std::move(mixer));
    return true;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops first because the channels read from the chunks freed next; the device closes
    // after that.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Chunk(const engine::AudioClip& clip) {
    std::string key = clip.Path().string();
    auto it = chunks_.find(key);
    if (it != chunks_.end()) return it->second;
    // We open and close the file ourselves: the mixer forgets to close it when a file is too short to
    // decode, which would cost a descriptor for every broken clip.
    Mix_Chunk* chunk = nullptr;
    if (SDL_RWops* file = SDL_RWFromFile(key.c_str(), "rb")) {
        chunk = Mix_LoadWAV_RW(file, 0);
        SDL_RWclose(file);
    }
    if (!chunk) engine::Debug::LogWarning("[Audio] Can't decode " + key + ": " + Mix_GetError());
    // A failed decode is stored too, as null, so a broken clip is read and logged once and not on
    // each Play.
    chunks_.emplace(key, chunk);
    return chunk;
}

int MixerAudioBackend::Channel(engine::VoiceId voice) const {
    if (voice == 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : int(it - channelVoice_.begin());
}

engine::VoiceId MixerAudioBackend::Play(const engine::AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    // Volume first, on a free channel, so the first samples already play at the right level.
    int channel = -1;
    for (int c = 0; c < int(channelVoice_.size()); ++c)
        if (!Mix_Playing(c)) {
            channel = c;
            break;
        }
    if (channel < 0) {
        // Every channel busy: grow rather than cut off a sound that is playing.
        int old = int(channelVoice_.size());
        // With 32 channels busy the mixer is asked for 64, and the sound takes channel 32, the
        // first new one. If the count didn't grow, Play gives up with 0.
        channelVoice_.resize(Mix_AllocateChannels(old * 2), 0);
        channel = old < int(channelVoice_.size()) ? old : -1;
        if (channel < 0) return 0;
    }
    Mix_Volume(channel, level(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        engine::Debug::LogWarning("[Audio] Can't play " + clip.Name() + ": " + Mix_GetError());
        return 0;
    }
    // Replaces the id of the sound that last ended on this channel. Counting up before use keeps 0
    // free for "none".
    channelVoice_[channel] = ++next_;
    return next_;
}

void MixerAudioBackend::Stop(engine::VoiceId voice) {
    int c = Channel(voice);
    if (c < 0) return;
    Mix_HaltChannel(c);
    channelVoice_[c] = 0;
}

void MixerAudioBackend::Volume(engine::VoiceId voice, float volume) {
    int c = Channel(voice);
    if (c >= 0) Mix_Volume(c, level(volume));
}

bool MixerAudioBackend::IsPlaying(engine::VoiceId voice) const {
    int c = Channel(voice);
    // A sound that ends by itself leaves its id in the table, so the mixer has to be asked as
    // well.
    return c >= 0 && Mix_Playing(c);
}

void MixerAudioBackend::Pause(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

} // namespace frontend

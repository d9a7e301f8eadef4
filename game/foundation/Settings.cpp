/*
 * Loads the player's settings at start, repairs them in memory, and then passes each change
 * through a setter that compares, assigns and only then raises the event. Handlers can therefore
 * already read the new value from the getters. The volume setters leave saving to the caller,
 * while ToggleMapMode saves by itself.
 */
#include "foundation/Settings.h"

#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"

#include "engine/core/Debug.h"

#include <cmath>

namespace {
// A volume from storage or a caller, made playable: 0..1, and a broken number reads as the default.
float Playable(float volume) {
    // NaN fails both comparisons below and would pass through unclamped. Infinity also ends here,
    // as 0.5 and not as 1.
    if (!std::isfinite(volume)) return 0.5f;
    return volume < 0.0f ? 0.0f : volume > 1.0f ? 1.0f : volume;
}
} // namespace

void Settings::Start() {
    Singleton<Settings>::Start();
    data = GameSaveExtensions::PrepareObject<GameSaveData>(GameSave::Instance(), GameSaveKey, true);
    float music = Playable(data->musicVolume);
    float sfx = Playable(data->sfxVolume);
    if (music != data->musicVolume || sfx != data->sfxVolume)
        engine::Debug::LogWarning("[Settings] Stored volumes out of range were clamped");
    // Assigned directly, so no change event is raised for a repaired value; the sound managers
    // read the volume themselves a second after their start.
    data->musicVolume = music;
    data->sfxVolume = sfx;
    if (data->mapMode != MapMode::Classic && data->mapMode != MapMode::Mixup) {
        engine::Debug::LogWarning("[Settings] Unknown stored map mode; using the classic map");
        data->mapMode = MapMode::Classic;
    }
}

void Settings::musicVolume(float volume) {
    // Clamped before the comparison: at volume 1, a request for 1.4 becomes 1 and announces
    // nothing.
    volume = Playable(volume);
    if (volume == data->musicVolume) return;
    data->musicVolume = volume;
    onMusicVolumeChanged.Raise(volume);
}

void Settings::sfxVolume(float volume) {
    volume = Playable(volume);
    if (volume == data->sfxVolume) return;
    data->sfxVolume = volume;
    onSfxVolumeChanged.Raise(volume);
}

void Settings::mapMode(MapMode mode) {
    if (mode == data->mapMode) return;
    data->mapMode = mode;
    onMapModeChanged.Raise(mode);
}

void Settings::Save() {
    GameSaveObjectExtensions::Save(data, false);
}

void Settings::ToggleMapMode() {
    mapMode(mapMode() == MapMode::Classic ? MapMode::Mixup : MapMode::Classic);
    Save();
}

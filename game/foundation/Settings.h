#pragma once
// The player's settings: music volume, sound-effect volume and which map the home screen shows. Each
// change is announced through a static event; the record is written only when someone calls Save (the
// settings popup does when it closes).
#include "foundation/Singleton.h"
#include "foundation/save/GameSaveObject.h"

#include "engine/core/Event.h"

#include <memory>

class Settings : public Singleton<Settings> {
public:
    static constexpr const char* GameSaveKey = "Settings.3";

    enum class MapMode { Classic = 0, Mixup = 1 };

    class GameSaveData : public GameSaveObject {
    public:
        float musicVolume = 0.5f; // 0..1
        float sfxVolume = 0.5f;   // 0..1
        MapMode mapMode = MapMode::Classic;
        template <class V> void Fields(V& v) {
            v("musicVolume", musicVolume);
            v("sfxVolume", sfxVolume);
            v("mapMode", mapMode);
        }
    };

    static inline engine::Event<float> onMusicVolumeChanged;
    static inline engine::Event<float> onSfxVolumeChanged;
    static inline engine::Event<MapMode> onMapModeChanged;

    float musicVolume() const { return data->musicVolume; }
    // A different value is stored (clamped to 0..1) and announced; the same value does nothing.
    void musicVolume(float volume);
    float sfxVolume() const { return data->sfxVolume; }
    void sfxVolume(float volume);
    MapMode mapMode() const { return data->mapMode; }
    void mapMode(MapMode mode);

    // Marks the record (no flush).
    void Save();
    // Switches to the other map and marks the record.
    void ToggleMapMode();

    const std::shared_ptr<GameSaveData>& gameSaveData() const { return data; }

    void Start() override;
    int ExecutionOrder() const override { return -800; }

private:
    // Until the start step loads the record, the first-run defaults answer.
    std::shared_ptr<GameSaveData> data = std::make_shared<GameSaveData>();
};

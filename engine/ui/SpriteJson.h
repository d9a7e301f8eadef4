#pragma once
// A sprite in JSON: its name (the file under assets/Sprites), or null for none. A sprite the manifest
// lists comes with its size and nine-slice borders; inside an object template a name the manifest
// lacks is refused.
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteManifest.h"
#include "engine/ui/TemplateReferences.h"

template <> struct engine::JsonCodec<engine::Sprite> {
    static void Write(JsonWriter& out, const Sprite& s) { out.String(s.name); }
    static void Read(JsonReader& in, Sprite& s) {
        std::string_view name = in.ReadString();
        if (const Sprite* listed = SpriteManifest::Find(name)) {
            s = *listed;
            return;
        }
        if (!name.empty() && TemplateReferences::Current())
            in.Fail("no sprite \"" + std::string(name) + "\" in the sprite manifest");
        s = Sprite(std::string(name));
    }
};

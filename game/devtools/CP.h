#pragma once
// Layout helpers of the debug pages: an element of CP::LO(w, h) is w of the page's width wide and h of
// its height high; a share of 0 leaves that side free.
#include "engine/gui/GuiOptions.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "engine/math/Rect.h"

#include <string>

class CP {
public:
    static engine::GuiOptions LayoutOptions(float w, float h, const engine::Rect& r);
    // On the registered panel's page rectangle (only pages call these, and only the panel draws pages).
    static engine::GuiOptions LO(float w, float h);
    static engine::GuiOptions LO(float w, float h, const engine::Rect& r) { return LayoutOptions(w, h, r); }
    static float PW(float w);
    static float PH(float h);
    static float PW(float w, const engine::Rect& r) { return r.width * w; }
    static float PH(float h, const engine::Rect& r) { return r.height * h; }
    static float PixelsForWidth(float w, const engine::Rect& r) { return r.width * w; }
    static float PixelsForHeight(float h, const engine::Rect& r) { return r.height * h; }

    // An object as JSON for a page to show (indented when pretty): enumerations by name where they have
    // one, and quotes inside texts without their backslash, so they read plainly. Not meant to be read
    // back.
    template <class T> static std::string ObjectToJson(const T& object, bool pretty) {
        std::string json;
        {
            engine::JsonWriter writer(json);
            writer.EnumNames(true);
            writer.Value(object);
        }
        return Unquote(pretty ? engine::Json::Indent(json) : json);
    }
    // Every backslash before a double quote removed.
    static std::string Unquote(const std::string& json);
};

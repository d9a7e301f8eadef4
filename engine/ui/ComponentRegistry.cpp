/*
 * Keeps two process-wide tables, component types by name and style presets by type and style name,
 * behind one mutex. Register builds an Entry of type-erased functions and hands it to Add; Find
 * returns it by name, after making sure that the engine's own types are in. Styles take a separate
 * path that needs no registered type. Both lookups return pointers into the maps, which stay valid
 * while other names are added because std::map doesn't move its nodes.
 */
#include "engine/ui/ComponentRegistry.h"

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <map>
#include <mutex>

namespace engine {

namespace {

struct Tables {
    // The transparent comparator lets Find search with a string_view without building a string.
    std::map<std::string, ComponentRegistry::Entry, std::less<>> types;
    std::map<std::string, ComponentRegistry::Style, std::less<>> styles; // "Type/style"
};

std::recursive_mutex mutex;

Tables& TheTables() {
    static Tables tables;
    return tables;
}

// Nothing in this list may call Find, which would re-enter the same call_once and never return. A
// game type registered under one of these names before the first Find is overwritten here; one
// registered later replaces the engine's.
void RegisterEngineTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ComponentRegistry::Register<Image>("Image");
        ComponentRegistry::Register<Text>("Text");
        ComponentRegistry::Register<Button>("Button");
        ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
        ComponentRegistry::Register<EmptyGraphic>("EmptyGraphic");
        ComponentRegistry::Register<Canvas>("Canvas");
        ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
        ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
        ComponentRegistry::Register<RectMask2D>("RectMask2D");
        ComponentRegistry::Register<RawImage>("RawImage");
        ComponentRegistry::Register<ParticleEmitter>("ParticleEmitter");
        ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
        ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
        ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
        ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
        ComponentRegistry::Register<LayoutElement>("LayoutElement");
        ComponentRegistry::Register<ScrollRect>("ScrollRect");
        // Its states and clips come from a style (a preset the game registers by name).
        ComponentRegistry::Register<Animator>("Animator");
    });
}

} // namespace

void ComponentRegistry::Add(Entry entry) {
    std::lock_guard lock(mutex);
    auto name = entry.type;
    // A repeated name replaces the entry in place, so a pointer that Find returned earlier then
    // shows the new contents.
    TheTables().types[name] = std::move(entry);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view type) {
    // Must come before the lock. A thread inside the call_once needs the mutex for Add, so waiting
    // for that thread with the mutex held would deadlock.
    RegisterEngineTypes();
    std::lock_guard lock(mutex);
    auto& types = TheTables().types;
    auto it = types.find(type);
    return it == types.end() ? nullptr : &it->second;
}

void ComponentRegistry::RegisterStyle(std::string_view type, std::string style, Style apply) {
    std::lock_guard lock(mutex);
    TheTables().styles[std::string(type) + "/" + style] = std::move(apply);
}

const ComponentRegistry::Style* ComponentRegistry::FindStyle(std::string_view type, std::string_view style) {
    std::lock_guard lock(mutex);
    auto& styles = TheTables().styles;
    // The key is joined as in RegisterStyle: type "Text" and style "title" look up "Text/title".
    auto it = styles.find(std::string(type) + "/" + std::string(style));
    return it == styles.end() ? nullptr : &it->second;
}

} // namespace engine

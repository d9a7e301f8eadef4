/*
 * Collects the references met while a template is read, to be filled later through their
 * callbacks. Constructing an instance makes it the thread's current list, and the static Read
 * appends to that list.
 */
#include "engine/ui/TemplateReferences.h"

#include "engine/core/Component.h"

namespace engine {

namespace {
thread_local TemplateReferences* current = nullptr;
}

TemplateReferences* TemplateReferences::Current() {
    return current;
}

TemplateReferences::TemplateReferences() : outer_(current) {
    current = this;
}

TemplateReferences::~TemplateReferences() {
    // Relies on instances ending in reverse order of creation, as nested locals do.
    current = outer_;
}

void TemplateReferences::Read(JsonReader& in, Resolve resolve) {
    // A null queues nothing and leaves the field as it was.
    if (in.TakeNull()) return;
    if (in.Peek() != JsonReader::Kind::String) in.Fail("a reference is a name path (text)");
    std::string path(in.ReadString());
    if (!current) in.Fail("references by name path are only read in object templates");
    current->pending.push_back({std::move(path), current->where, std::move(resolve)});
}

void TemplateReferences::Write(JsonWriter& out, const Object* target) {
    const GameObject* object = dynamic_cast<const GameObject*>(target);
    if (auto* c = dynamic_cast<const Component*>(target)) object = c->gameObject();
    if (object)
        out.String(object->Name());
    else
        out.Null();
}

} // namespace engine

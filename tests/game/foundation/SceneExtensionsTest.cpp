/*
 * Checks the search for components on ancestors, and the names and paths given to scene objects.
 * One case builds a chain of nested objects and asks from different depths; the other creates
 * children and compares their default names and full paths.
 */
#include "foundation/helpers/ComponentExtensions.h"
#include "foundation/helpers/SceneObjectExtensions.h"
#include "foundation/helpers/Surrogate.h"

#include "game/support/World.h"

#include <gtest/gtest.h>

// Global, as a component class of the game would be.
class Foo : public engine::Component {};

namespace {

class Marker : public engine::Component {};

TEST(ComponentExtensions, FindsComponentsOnAncestorsOnly) {
    World world;
    // A chain of 11 objects, each with a Marker; the deepest one asks.
    engine::GameObject* parent = nullptr;
    // The index is the depth: markers[0] sits on the root and markers[10] on the deepest object.
    std::vector<Marker*> markers;
    for (int i = 0; i < 11; ++i) {
        parent = engine::GameObject::Create("Level" + std::to_string(i), parent);
        markers.push_back(parent->AddComponent<Marker>());
    }
    Marker* self = markers.back();
    // The search begins at the parent, so the asker's own Marker does not count and the root finds
    // nothing.
    EXPECT_EQ(ComponentExtensions::GetComponentAbove<Marker>(self), markers[9]);
    EXPECT_EQ(ComponentExtensions::GetComponentAbove<Marker>(markers[0]), nullptr);

    // Ten ancestors match but eight are kept: above[0] is markers[9], above[7] is markers[2], and
    // the two nearest the root are dropped.
    auto above = ComponentExtensions::GetComponentsAbove<Marker>(self);
    for (std::size_t i = 0; i < above.size(); ++i)
        EXPECT_EQ(above[i], markers[9 - i]); // nearest first, 8 kept

    auto few = ComponentExtensions::GetComponentsAbove<Marker>(markers[2]);
    EXPECT_EQ(few[0], markers[1]);
    EXPECT_EQ(few[1], markers[0]);
    // Slots beyond the last match hold null, so a reader can stop at the first null.
    EXPECT_EQ(few[2], nullptr);

    Foo* added = ComponentExtensions::AddComponent<Foo>(self);
    EXPECT_EQ(added->gameObject(), self->gameObject());
}

TEST(SceneObjectExtensions, ChildNamesAndPaths) {
    World world;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    EXPECT_EQ(SceneObjectExtensions::GetPath(canvas), "/Canvas");
    Foo* foo = SceneObjectExtensions::CreateChildAndAddComponent<Foo>(canvas);
    // Without a given name the child is called after its component type in brackets, including the
    // namespace if there is one, as the Surrogate below shows.
    EXPECT_EQ(foo->gameObject()->Name(), "[Foo]");
    EXPECT_EQ(foo->gameObject()->Parent(), canvas);
    auto* host = SceneObjectExtensions::CreateChildAndAddComponent<Toolbox::Surrogate>(foo->gameObject());
    EXPECT_EQ(host->gameObject()->Name(), "[Toolbox.Surrogate]");
    auto* named = SceneObjectExtensions::CreateChildAndAddComponent<Foo>(canvas, "Button");
    EXPECT_EQ(SceneObjectExtensions::GetPath(named->gameObject()), "/Canvas/Button");
    EXPECT_EQ(SceneObjectExtensions::GetPath(host->gameObject()), "/Canvas/[Foo]/[Toolbox.Surrogate]");
}

} // namespace

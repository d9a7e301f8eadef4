#include "devtools/testscenes/AssetBundleTest.h"
#include "devtools/testscenes/PrefsTest.h"
#include "devtools/testscenes/RandomTest.h"
#include "devtools/testscenes/Rotate.h"

#include "game/LogCapture.h"
#include "game/support/RecordingStore.h"
#include "game/support/World.h"

#include "engine/core/GameObject.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Transform.h"

#include <gtest/gtest.h>

namespace {

TEST(TestSceneComponentsTest, EachDoesItsOneThing) {
    LogCapture log;
    World world;
    world.Add<RandomTest>("RandomTest");
    world.Add<AssetBundleTest>("AssetBundleTest");
    auto* rotate = world.Add<Rotate>("Rotate");
    rotate->gameObject()->AddComponent<engine::Transform>();
    rotate->speed = 2;
    world.Frames(3);
    // the two runs of seed 1 log the same draws
    std::vector<std::string> runs;
    for (const auto& line : log.lines)
        if (line.text.find(" - ") != std::string::npos) runs.push_back(line.text);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(runs[0].rfind("1 - ", 0), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0); // no bundle to load: only the two path lines
    auto* t = rotate->gameObject()->GetComponent<engine::Transform>();
    ASSERT_NE(t, nullptr);
    EXPECT_GE(t->LocalEulerAngles().z, 2); // 2 degrees a frame

    engine::KeyValueStore::Install(std::make_unique<RecordingStore>());
    PrefsTest::SetString("k", "v");
    EXPECT_TRUE(PrefsTest::HasKey("k"));
    EXPECT_EQ(PrefsTest::GetString("k", "x"), "v");
    PrefsTest::DeleteKey("k");
    EXPECT_EQ(PrefsTest::GetString("k", "x"), "x");
    engine::KeyValueStore::Install(nullptr);
}

} // namespace

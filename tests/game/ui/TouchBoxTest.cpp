/*
 * Checks which events a touch box raises as pointers go down, move, lift or are interrupted. SetUp
 * subscribes to the box and to the UITouchBox beside it, and both write to one log, so the order
 * between them is tested too. A test feeds the input, steps a frame so that the box handles it,
 * and takes the log. A touch finishes either as ended, followed by a tap, or as aborted, with no
 * tap.
 */
#include "UISceneFixture.h"

#include "ui/TouchBox.h"
#include "ui/UITouchBox.h"

#include "engine/core/Format.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using V = std::vector<std::string>;

class TouchBoxTest : public UISceneFixture {
protected:
    void SetUp() override {
        UISceneFixture::SetUp();
        rect = MakeRect("Box", nullptr, {0, 0}, {400, 400});
        box = rect->gameObject()->AddComponent<TouchBox>();
        uiBox = rect->gameObject()->AddComponent<UITouchBox>();
        Record(box->onTouchBegan, "began");
        Record(box->onTouchMoved, "moved");
        Record(box->onTouchEnded, "ended");
        Record(box->onTouchAborted, "aborted");
        uiBox->onTouchEnded.Subscribe([this] { log.push_back("tapped"); });
        Step();
        // Read after a frame has run. The recorders look at this member when an event fires, so
        // subscribing before it is set does no harm.
        centre = Center(rect);
    }
    // `name` is captured by value because the handler outlives this call. Positions are logged
    // relative to the centre, and the whole data is kept in `last` for closer checks.
    void Record(TouchBox::TouchEvent& event, std::string name) {
        event.Subscribe([this, name](const TouchBox::TouchData& d) {
            Vector2 at = d.position - centre;
            log.push_back(name + engine::Format(" {0},{1}", at.x, at.y));
            last = d;
        });
    }
    // Empties the log as it returns it, so a step is compared with its own events alone.
    V Take() { return std::exchange(log, {}); }

    engine::Input* input = engine::Input::Instance();
    engine::RectTransform* rect = nullptr;
    TouchBox* box = nullptr;
    UITouchBox* uiBox = nullptr;
    Vector2 centre;
    V log;
    TouchBox::TouchData last;
};

TEST_F(TouchBoxTest, FollowsOnePointer) {
    // Positions are offsets from the box's centre; the box is 400 wide, so 300 is outside it.
    struct Step {
        std::function<void(engine::Input&, Vector2)> act;
        V expected;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // The makers return closures that run later, in the loop, so id and offset are captured by
    // value.
    auto down = [](int id, Vector2 d) {
        return [=](engine::Input& in, Vector2 c) { in.PointerDown(id, c + d); };
    };
    auto move = [](int id, Vector2 d) {
        return [=](engine::Input& in, Vector2 c) { in.PointerMove(id, c + d); };
    };
    auto up = [](int id, Vector2 d) {
        return [=](engine::Input& in, Vector2 c) { in.PointerUp(id, c + d); };
    };
    auto pause = [](bool p) { return [=](engine::Input& in, Vector2) { in.ApplicationPause(p); }; };
    // The box reaches 200 from its centre, so a move to 50 stays inside and one to 300 aborts.
    // Lifting the pointer after an abort reports nothing, and neither does resuming from a pause.
    const Case cases[] = {
        {"tap", {{down(0, {0, 0}), {"began 0,0"}}, {up(0, {0, 0}), {"ended 0,0", "tapped"}}}},
        {"drag inside",
         {{down(0, {0, 0}), {"began 0,0"}},
          {move(0, {50, 0}), {"moved 50,0"}},
          {up(0, {50, 0}), {"ended 50,0", "tapped"}}}},
        {"second finger",
         {{down(0, {0, 0}), {"began 0,0"}},
          {down(1, {100, 100}), {}},
          // Lifting the second finger ends the touch, reported with the first finger's data.
          {up(1, {100, 100}), {"ended 0,0", "tapped"}},
          {up(0, {0, 0}), {}}}},
        {"drag out",
         {{down(0, {0, 0}), {"began 0,0"}}, {move(0, {300, 0}), {"aborted 300,0"}}, {up(0, {300, 0}), {}}}},
        {"pause during a touch",
         {{down(0, {0, 0}), {"began 0,0"}},
          {pause(true), {"aborted 0,0"}},
          {pause(false), {}},
          {up(0, {0, 0}), {}}}},
        {"pause without a touch", {{pause(true), {}}, {pause(false), {}}}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            c.steps[i].act(*input, centre);
            UISceneFixture::Step();
            EXPECT_EQ(Take(), c.steps[i].expected) << c.what << ", step " << i;
        }
        // The cases share one box, so a touch left open here would spill into the next case.
        EXPECT_FALSE(box->IsTracking()) << c.what;
    }
}

TEST_F(TouchBoxTest, DataCarriesTheBoxAndTheLocalPosition) {
    input->PointerDown(0, centre + Vector2{10, 20});
    UISceneFixture::Step();
    input->PointerMove(0, centre + Vector2{40, 20});
    UISceneFixture::Step();
    EXPECT_EQ(last.rectTransform, rect);
    // The movement since the last position, 40 - 10 = 30 across, and not the distance from the
    // centre.
    EXPECT_EQ(last.delta, (Vector2{30, 0}));
    EXPECT_EQ(last.localPosition, (Vector2{40, 20})); // the pivot is the centre
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(last.ToString().rfind("[TouchEvent rectTransform=Box", 0), 0u);
    TouchBox::TouchData d{rect, {1.5f, 2}, {0, -1}, {3, 4}};
    EXPECT_EQ(d.ToString(), "[TouchEvent rectTransform=Box (RectTransform) position=(1.50, 2.00) "
                            "delta=(0.00, -1.00) localPosition=(3.00, 4.00)]");
    // Ends the touch begun above, so the test doesn't finish with the pointer down.
    input->PointerUp(0, centre + Vector2{40, 20});
    UISceneFixture::Step();
}

} // namespace

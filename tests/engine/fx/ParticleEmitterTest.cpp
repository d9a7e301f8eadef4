// The UI's particle emitter: the same particles for the same frames, a bounded pool, nothing done or
// held while inactive, and size, colour and place following each particle's life.
#include "engine/ui/UITestScene.h"

#include "engine/fx/ParticleEmitter.h"

#include <algorithm>

namespace {

using engine::ParticleEmitter;

class ParticleEmitterTest : public uitest::UIScene {
protected:
    // The defaults give 6 births a second and 1.5 s of life, so about nine particles are alive at
    // once, under the pool of 12. Every emitter made here gets the same seed, which is what makes
    // two of them comparable.
    ParticleEmitter* Emitter(const char* name, float rate = 6, int pool = 12) {
        auto* e = MakeRect(name, nullptr, {0, 0}, {400, 300})->gameObject()->AddComponent<ParticleEmitter>();
        e->rate = rate;
        e->lifetime = 1.5f;
        e->maxParticles = pool;
        e->velocityMin = {-20, 30};
        e->velocityMax = {20, 80};
        e->seed = 42;
        return e;
    }
    // Exact float comparison is meant: equal seeds and equal steps repeat the same arithmetic.
    // Passing both ends to std::equal also makes lists of different length unequal.
    static bool Same(const std::vector<ParticleEmitter::Shown>& a,
                     const std::vector<ParticleEmitter::Shown>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
            return x.centre == y.centre && x.size == y.size && x.color == y.color;
        });
    }
    static bool Drawn(const ParticleEmitter* e) {
        auto list = engine::Canvas::FrameDrawList();
        return std::any_of(list.begin(), list.end(),
                           [&](const engine::DrawItem& i) { return i.graphic == e; });
    }
};

TEST_F(ParticleEmitterTest, TheSameFramesShowTheSameParticlesAndEachEnablingStartsAfresh) {
    ParticleEmitter* a = Emitter("A");
    ParticleEmitter* b = Emitter("B");
    Step(100);
    // Held as a copy, so it still shows step 100 after A has been restarted.
    const auto first = a->Particles();
    ASSERT_GT(first.size(), 3u);
    EXPECT_TRUE(Same(first, b->Particles()));
    EXPECT_TRUE(Drawn(a));

    // Switching off and on with no step between is enough to restart A from its seed, while B runs
    // on to step 200.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    Step(100);
    EXPECT_TRUE(Same(first, a->Particles())) << "a second showing plays the same stars";
    EXPECT_FALSE(Same(first, b->Particles())) << "while the other emitter went on";
}

TEST_F(ParticleEmitterTest, ThePoolBoundsTheParticlesAndAFullPoolDoesNotBurstLater) {
    // At 120 births a second two are due each step, so five places fill within a few steps.
    ParticleEmitter* e = Emitter("E", 120, 5);
    e->lifetime = 0.5f;
    Step(20);
    EXPECT_EQ(e->AliveCount(), 5);
    EXPECT_EQ(e->PoolCapacity(), 5u);
    // These 60 steps are two whole lifetimes, so places are freed and filled again without the
    // pool growing.
    Step(60);
    EXPECT_EQ(e->AliveCount(), 5);
    EXPECT_EQ(e->PoolCapacity(), 5u) << "no place is ever added";
    // With no new births, 31 steps outlast the 30-step life by one; births saved up while the pool
    // was full would show here.
    e->rate = 0;
    Step(31);
    EXPECT_EQ(e->AliveCount(), 0) << "every particle ends with its life";
}

TEST_F(ParticleEmitterTest, InactiveItStepsNothingHoldsNoPoolAndDrawsNothing) {
    engine::RectTransform* holder = MakeRect("Holder");
    auto* e = MakeRect("Stars", holder->gameObject())->gameObject()->AddComponent<ParticleEmitter>();
    e->rate = 30;
    // The parent is switched off, not the emitter's own object, so being inactive through the
    // hierarchy has to count too.
    holder->gameObject()->SetActive(false);
    Step(30);
    EXPECT_EQ(e->Steps(), 0);
    EXPECT_EQ(e->PoolCapacity(), 0u);
    EXPECT_FALSE(Drawn(e));

    holder->gameObject()->SetActive(true);
    Step(30);
    // Exactly 30, so the steps spent hidden were not counted.
    EXPECT_EQ(e->Steps(), 30);
    EXPECT_GT(e->AliveCount(), 0);
    holder->gameObject()->SetActive(false);
    Step(30);
    EXPECT_EQ(e->PoolCapacity(), 0u) << "the pool goes with the showing";
    EXPECT_EQ(e->AliveCount(), 0);
    EXPECT_FALSE(Drawn(e));
}

TEST_F(ParticleEmitterTest, SizeColourAndPlaceFollowTheLife) {
    // One place and a life of 60 steps mean the particle born on the first step cannot be replaced
    // before the second look at it.
    ParticleEmitter* e = Emitter("One", 60, 1);
    e->lifetime = 1;
    // Equal limits take the randomness out of the velocity, so the distance travelled can be
    // checked.
    e->velocityMin = e->velocityMax = {60, -30};
    e->sizeStart = 40;
    e->sizeEnd = 0;
    e->colorStart = engine::Color(1, 0.5f, 0, 1);
    e->colorEnd = engine::Color(1, 0.5f, 0, 0);
    e->fadeIn = 0.25f;
    Step(1);
    ASSERT_EQ(e->Particles().size(), 1u);
    const auto born = e->Particles()[0];
    EXPECT_FLOAT_EQ(born.size, 40);
    EXPECT_FLOAT_EQ(born.color.a, 0) << "fading in";
    EXPECT_GE(born.centre.x, 0);
    EXPECT_LE(born.centre.x, 400);
    EXPECT_LE(born.centre.y, 300);
    Step(30);
    ASSERT_EQ(e->Particles().size(), 1u) << "the pool of one is full";
    // Thirty steps are half of the life: size is midway from 40 to 0, alpha midway from 1 to 0
    // with the fade-in over, and the move is half of (60, -30).
    const auto half = e->Particles()[0];
    EXPECT_NEAR(half.size, 20, 0.01);
    EXPECT_NEAR(half.color.a, 0.5, 0.01);
    EXPECT_FLOAT_EQ(half.color.g, 0.5f);
    EXPECT_NEAR(half.centre.x - born.centre.x, 30, 0.01);
    EXPECT_NEAR(half.centre.y - born.centre.y, -15, 0.01);
}

} // namespace

#pragma once
// A small particle emitter for the UI: particles are born at `rate` a second at random places inside the
// emitter's rect, fly with a velocity drawn between velocityMin and velocityMax (canvas units a second),
// live `lifetime` seconds, and grow or shrink from sizeStart to sizeEnd while their colour goes from
// colorStart to colorEnd (fading in over the first fadeIn of their life). They come from a pool of
// maxParticles: a birth with the pool full waits for a free place.
//
// The emitter steps once per frame on scaled time, and each enabling starts afresh from `seed`, so under
// a fixed step the same frames show the same particles. While inactive it does nothing and holds no
// pool. The UI renderer draws each live particle as the sprite (or a square of colour without one),
// tinted by its colour times the graphic's final colour.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <vector>

namespace engine {

class ParticleEmitter : public Graphic {
public:
    ParticleEmitter() : Graphic(GraphicKind::Particles) { raycastTarget = false; }

    template <class V> void Fields(V& v) {
        GraphicFields(v);
        v("sprite", sprite);
        v("rate", rate);
        v("lifetime", lifetime);
        v("maxParticles", maxParticles);
        v("velocityMin", velocityMin);
        v("velocityMax", velocityMax);
        v("sizeStart", sizeStart);
        v("sizeEnd", sizeEnd);
        v("colorStart", colorStart);
        v("colorEnd", colorEnd);
        v("fadeIn", fadeIn);
        v("seed", seed);
    }
    engine::Sprite sprite;
    float rate = 4;        // births a second
    float lifetime = 2;    // seconds
    int maxParticles = 16; // the pool's size
    Vector2 velocityMin, velocityMax;
    float sizeStart = 32, sizeEnd = 0;
    engine::Color colorStart = engine::Color::White(), colorEnd = engine::Color(1, 1, 1, 0);
    float fadeIn = 0; // share of the life over which the alpha rises from 0
    std::uint32_t seed = 1;

    // One live particle as drawn: its centre in the rect's units from the rect's lower-left corner, its
    // size (width and height) and its colour.
    struct Shown {
        Vector2 centre;
        float size = 0;
        engine::Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Advances the particles by dt seconds (what each frame does with its scaled delta).
    void Step(float dt);

    // The live particles in pool order.
    std::vector<Shown> Particles() const;
    int AliveCount() const;
    // Places the pool holds now (0 while inactive).
    std::size_t PoolCapacity() const { return pool_.capacity(); }
    // Steps taken since the last enabling.
    std::int64_t Steps() const { return steps_; }

private:
    struct Particle {
        bool alive = false;
        Vector2 position, velocity; // rect units from the lower-left corner
        float age = 0;
    };
    float Random(); // 0 to 1
    void Emit(Vector2 size);

    std::vector<Particle> pool_;
    float owed_ = 0; // births not made yet, in particles
    std::uint32_t state_ = 1;
    std::int64_t steps_ = 0;
    bool fresh_ = true;
};

} // namespace engine

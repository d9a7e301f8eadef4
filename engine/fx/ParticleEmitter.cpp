/*
 * Simulates particles in a fixed-size pool and reports how each one should look. Update passes the
 * scaled frame time to Step, which ages and moves the living, then spawns new ones into free slots
 * through Emit. Particles derives position, size and colour from each age without changing
 * anything. Enabling only marks the emitter as fresh; the next step with time to spend builds the
 * pool and seeds the generator.
 */
#include "engine/fx/ParticleEmitter.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void ParticleEmitter::OnEnable() {
    Graphic::OnEnable();
    // The pool is made at the first step, with the settings as they are then.
    fresh_ = true;
    steps_ = 0;
}

void ParticleEmitter::OnDisable() {
    // Swapping with an empty vector releases the memory, which clear() would not do.
    std::vector<Particle>().swap(pool_);
    fresh_ = true;
    Graphic::OnDisable();
}

void ParticleEmitter::Update() {
    Step(Time::DeltaTime());
}

float ParticleEmitter::Random() {
    // xorshift32: the same numbers on every machine for the same seed
    state_ ^= state_ << 13;
    // Zero would stay zero through all three shifts, so Step never seeds with it.
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, which keeps the result in [0, 1).
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::Emit(Vector2 size) {
    auto free = std::find_if(pool_.begin(), pool_.end(), [](const Particle& p) { return !p.alive; });
    if (free == pool_.end()) return;
    free->alive = true;
    free->age = 0;
    // Position is drawn before velocity, x before y; another order would give a different effect
    // for the same seed.
    free->position = {Random() * size.x, Random() * size.y};
    free->velocity = {velocityMin.x + (velocityMax.x - velocityMin.x) * Random(),
                      velocityMin.y + (velocityMax.y - velocityMin.y) * Random()};
}

void ParticleEmitter::Step(float dt) {
    // Paused time changes nothing and leaves a fresh emitter waiting for its pool.
    if (dt <= 0) return;
    if (fresh_) {
        pool_.assign(static_cast<std::size_t>(std::max(maxParticles, 0)), Particle{});
        owed_ = 0;
        state_ = seed ? seed : 1;
        fresh_ = false;
    }
    ++steps_;
    for (Particle& p : pool_) {
        if (!p.alive) continue;
        p.age += dt;
        // Expiring before the births below lets a slot be reused in the same step. Newborns first
        // move in the next step.
        if (p.age >= lifetime) {
            p.alive = false;
            continue;
        }
        p.position += p.velocity * dt;
    }
    RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->GetRect() : Rect();
    // Fractions carry over: a rate of 10 with dt 0.25 owes 2.5, so two are born and 0.5 remains.
    owed_ += std::max(rate, 0.0f) * dt;
    // Births the pool can't take now are not saved up: a full pool doesn't burst when it frees.
    int free = static_cast<int>(
        std::count_if(pool_.begin(), pool_.end(), [](const Particle& p) { return !p.alive; }));
    while (owed_ >= 1) {
        owed_ -= 1;
        if (free-- > 0) Emit({r.width, r.height});
    }
}

std::vector<ParticleEmitter::Shown> ParticleEmitter::Particles() const {
    std::vector<Shown> shown;
    // Keeps the division below valid when lifetime is zero or negative.
    const float life = std::max(lifetime, 1e-6f);
    for (const Particle& p : pool_) {
        if (!p.alive) continue;
        float t = std::clamp(p.age / life, 0.0f, 1.0f);
        Color c = Color::Lerp(colorStart, colorEnd, t);
        // fadeIn is a share of the life, not seconds: with 0.2, a particle at t = 0.1 has half its
        // alpha.
        if (fadeIn > 0 && t < fadeIn) c.a *= t / fadeIn;
        shown.push_back({p.position, sizeStart + (sizeEnd - sizeStart) * t, c});
    }
    return shown;
}

int ParticleEmitter::AliveCount() const {
    return static_cast<int>(
        std::count_if(pool_.begin(), pool_.end(), [](const Particle& p) { return p.alive; }));
}

} // namespace engine

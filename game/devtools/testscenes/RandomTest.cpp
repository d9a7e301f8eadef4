/*
 * Seeds the engine's shared generator before each row of draws, so the two rows for seed 1 come
 * out alike.
 */
#include "devtools/testscenes/RandomTest.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"

void RandomTest::Start() {
    for (int seed : {1, 1, 2, 3}) {
        engine::Random::InitState(seed);
        // Declarators are initialised from left to right, so the draw order is fixed; as arguments
        // of one call it wouldn't be.
        int a = engine::Random::Range(0, 100), b = engine::Random::Range(0, 100), c = engine::Random::Range(0, 100);
        engine::Debug::Log(engine::Format("{0} - {1},{2},{3}", seed, a, b, c));
    }
}

/*
 * Update makes a fresh draw into the shared member r before each check, so the blocks differ only
 * in how the check and its message are written. The failure paths build their text from r,
 * directly or through F and A.
 */
#include "devtools/testscenes/AssertTest.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"

#include <stdexcept>

namespace {
constexpr int kDraws = 100;
} // namespace

void AssertTest::Draw() {
    r = engine::Random::Range(0, 10);
}

// Taking a callable instead of a string means the message is joined only on failure; an empty
// callable is passed over.
void AssertTest::CheckF(bool condition, const std::function<std::string()>& text) {
    if (!condition && text) engine::Debug::LogError(text());
}

void AssertTest::CheckA(bool condition, const std::function<void()>& action) {
    if (!condition && action) action();
}

std::string AssertTest::F() const {
    return "r is " + std::to_string(r);
}

void AssertTest::A() const {
    engine::Debug::LogError(F());
}

void AssertTest::Update() {
    for (int i = 0; i < kDraws; ++i) {
        Draw();
        if (r < 0) throw std::logic_error("r is " + std::to_string(r));
    }
    for (int i = 0; i < kDraws; ++i) {
        Draw();
        if (r < 0)
            throw std::logic_error(std::string("r is ") + std::to_string(r) + "but should be less than 0");
    }
    for (int i = 0; i < kDraws; ++i) {
        Draw();
        if (r < 0) throw std::logic_error(engine::Format("r is {0}", r));
    }
    for (int i = 0; i < kDraws; ++i) {
        Draw();
        // The lambda is wrapped in a std::function on every call, so that cost counts even though
        // the condition holds.
        CheckF(r >= 0, [this] { return "r is " + std::to_string(r); });
    }
    for (int i = 0; i < kDraws; ++i) {
        Draw();
        CheckF(r >= 0, [this] { return F(); });
    }
    for (int i = 0; i < kDraws; ++i) {
        Draw();
        CheckA(r >= 0, [this] { engine::Debug::LogError("r is " + std::to_string(r)); });
    }
    for (int i = 0; i < kDraws; ++i) {
        Draw();
        CheckA(r >= 0, [this] { A(); });
    }
    // With no check at all, these blocks give the bare cost of the draws to compare the others
    // with.
    for (int block = 0; block < 3; ++block)
        for (int i = 0; i < kDraws; ++i)
            Draw();
}

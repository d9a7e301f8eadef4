#pragma once
// Test scenes: compares the cost of ways of checking a condition. Every frame runs blocks of 100 draws of
// `r` from 0 to 9, each block checking that `r` is not negative in one style (direct throws with a joined,
// a three-part or a formatted message; CheckF with a lambda or a method; CheckA with a lambda or a
// method), and three blocks that only draw. The checks never fail.
#include "engine/core/Component.h"

#include <functional>
#include <string>

class AssertTest : public engine::Component {
public:
    int r = 0;

    void Update() override;

    // Logs text() as an error when the condition fails; text is not called otherwise.
    static void CheckF(bool condition, const std::function<std::string()>& text);
    // Runs the action when the condition fails.
    static void CheckA(bool condition, const std::function<void()>& action);
    std::string F() const;
    // Logs F() as an error.
    void A() const;

private:
    void Draw();
};

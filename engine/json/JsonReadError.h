#pragma once
// A JSON value that doesn't fit the member it is read into (or text that isn't JSON).
#include <stdexcept>

namespace engine {

class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine

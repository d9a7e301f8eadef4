#pragma once
// What a web request does with its body once the transfer has ended well. The plain handler keeps the
// bytes as they came (the request holds them); others turn them into something (a texture).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;
    // Called once with the whole body of a successful transfer (not for error statuses). Returns an
    // error text when the body can't be used (the request then ends with a data-processing error), or
    // an empty text.
    virtual std::string Complete(const std::vector<std::uint8_t>& body) {
        (void)body;
        return {};
    }
    // Frees what the handler made (the request was disposed).
    virtual void Release() {}
};

} // namespace engine

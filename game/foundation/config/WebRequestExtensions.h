#pragma once
// The one test of a finished web request used across the game, and its body in the forms callers want.
#include "engine/net/WebRequest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WebRequestExtensions {
public:
    // A connection, protocol (HTTP status) or data-processing error: a body that can't be used is no
    // success either.
    static bool IsAnyError(const engine::WebRequest& request) {
        auto result = request.Result();
        return result == engine::WebRequestResult::ConnectionError ||
               result == engine::WebRequestResult::ProtocolError ||
               result == engine::WebRequestResult::DataProcessingError;
    }
    static std::string GetText(const engine::WebRequest& request) { return request.Text(); }
    static const std::vector<std::uint8_t>& GetBytes(const engine::WebRequest& request) {
        return request.Bytes();
    }
    // The picture of a request made for a texture, else null.
    static std::shared_ptr<engine::Texture> GetTexture(const engine::WebRequest& request) {
        return request.GetTextureContent();
    }
};

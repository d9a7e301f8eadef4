/*
 * Decodes a finished body into a shared texture and hands it out again through the request that
 * owns the handler.
 */
#include "engine/net/DownloadHandlerTexture.h"

#include "engine/image/ImageCodec.h"
#include "engine/net/WebRequest.h"

namespace engine {

std::string DownloadHandlerTexture::Complete(const std::vector<std::uint8_t>& body) {
    std::string why;
    texture_ = ImageCodec::Decode(body, &why);
    if (!texture_) return "Failed to decode the picture: " + why;
    return {};
}

std::shared_ptr<Texture> DownloadHandlerTexture::GetContent(const WebRequest& request) {
    // The cast gives null for a missing handler as well as for one of another type, so one test
    // covers both.
    auto* handler = dynamic_cast<const DownloadHandlerTexture*>(request.GetDownloadHandler());
    if (!handler || request.Result() != WebRequestResult::Success) return nullptr;
    return handler->GetTexture();
}

} // namespace engine

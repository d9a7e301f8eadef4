#pragma once
// Download handler that decodes the body (JPEG or PNG) into a texture.
#include "engine/image/Texture.h"
#include "engine/net/DownloadHandler.h"

#include <memory>

namespace engine {

class WebRequest;

class DownloadHandlerTexture : public DownloadHandler {
public:
    std::string Complete(const std::vector<std::uint8_t>& body) override;
    void Release() override { texture_.reset(); }

    // The decoded picture, or null (not done, failed, or disposed).
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    // The picture of a request made by WebRequest::GetTexture; null for any other request, or when
    // the request hasn't succeeded.
    static std::shared_ptr<Texture> GetContent(const WebRequest& request);

private:
    std::shared_ptr<Texture> texture_;
};

} // namespace engine

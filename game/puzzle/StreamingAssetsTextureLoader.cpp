/*
 * Starts a web request for a picture and wraps it, so the caller can poll it, take the texture and
 * release it through the loader's interface.
 */
#include "puzzle/StreamingAssetsTextureLoader.h"

#include "foundation/config/WebRequestExtensions.h"

#include "engine/net/WebRequest.h"

namespace {

class WebTextureRequest : public PuzzleTextureLoader::Request {
public:
    explicit WebTextureRequest(std::shared_ptr<engine::WebRequest> request) : request(std::move(request)) {}
    bool IsDone() const override { return request->IsDone(); }
    // The error check comes first, so a failed request answers null and its texture is never asked
    // for.
    std::shared_ptr<engine::Texture> Texture() const override {
        return WebRequestExtensions::IsAnyError(*request) ? nullptr
                                                          : WebRequestExtensions::GetTexture(*request);
    }
    void Release() override { request->Dispose(); }

private:
    std::shared_ptr<engine::WebRequest> request;
};

} // namespace

std::shared_ptr<PuzzleTextureLoader::Request> StreamingAssetsTextureLoader::Load(const std::string& address) {
    auto request = engine::WebRequest::GetTexture(address);
    // Sent before it is wrapped: the caller gets a request already under way and waits through
    // IsDone().
    request->SendWebRequest();
    return std::make_shared<WebTextureRequest>(std::move(request));
}

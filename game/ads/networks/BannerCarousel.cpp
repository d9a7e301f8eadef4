#include "ads/networks/BannerCarousel.h"

void BannerCarousel::Start() {
    Singleton::Start();
    InitObject init;
    if (initMethod) initMethod(init);
    doNotShowFunc = init.doNotShow;
    StartCoroutine(RunCR());
}

engine::Routine BannerCarousel::RunCR() {
    co_await engine::WaitForSeconds(1.0f);
    while (doNotShow())
        co_await engine::NextFrame();
    while (true)
        co_await engine::NextFrame();
}

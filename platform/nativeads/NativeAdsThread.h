#pragma once
// Which thread brings a stand-in's answer: its worker, its second worker, or the caller itself, inside
// the call (the SDK's synchronous path).
namespace platform {

enum class NativeAdsThread { Worker, SecondWorker, Caller };

} // namespace platform

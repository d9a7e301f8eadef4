/*
 * Tags each message with [QLAds] for the engine's log; the logging switch is read at every
 * information line.
 */
#include "adclient/QLAdsDebug.h"

#include "adclient/Configurator.h"

#include "engine/core/Debug.h"

#include <string>

void QLAdsDebug::Log(std::string_view message) {
    if (Configurator::IsLoggingEnabled()) engine::Debug::Log("[QLAds] " + std::string(message));
}

void QLAdsDebug::LogError(std::string_view message) {
    engine::Debug::LogError("[QLAds] " + std::string(message));
}

#pragma once
// The handheld and device switches a phone would have, kept as plain facts on the desktop: the debug
// pages set and read them (vibrations, the activity indicator, the developer console, the loading
// priority, shader-cache clears), and a resolution change goes to whoever owns the window.
#include "engine/math/Vector2.h"

#include <functional>
#include <string>

namespace engine {

class AppFacts {
public:
    // ---- Handheld ----
    static void Vibrate() { ++S().vibrations; }
    static int Vibrations() { return S().vibrations; }
    // -1: none shown; 0 to 3 the phone's styles.
    static int ActivityIndicatorStyle() { return S().activityIndicatorStyle; }
    static void ActivityIndicatorStyle(int style) { S().activityIndicatorStyle = style; }
    static bool ActivityIndicatorOn() { return S().activityIndicatorOn; }
    static void StartActivityIndicator() { S().activityIndicatorOn = true; }
    static void StopActivityIndicator() { S().activityIndicatorOn = false; }
    // No movie player on the desktop: always false.
    static bool PlayFullScreenMovie(const std::string& path);
    static void ClearShaderCache() { ++S().shaderCacheClears; }
    static int ShaderCacheClears() { return S().shaderCacheClears; }

    // ---- Application ----
    static bool DeveloperConsoleEnabled() { return S().developerConsole; }
    static void DeveloperConsoleEnabled(bool enabled) { S().developerConsole = enabled; }
    // Low 0, BelowNormal 1, Normal 2, High 4.
    static int BackgroundLoadingPriority() { return S().loadingPriority; }
    static void BackgroundLoadingPriority(int priority) { S().loadingPriority = priority; }
    // No advertising identifier on the desktop: the answer is an error text.
    static void RequestAdvertisingIdentifier(
        const std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>&
            answer);

    // ---- Screen ----
    // Asks the window's owner for a new size; false (logged) when nobody can resize (headless).
    static bool SetResolution(int width, int height, bool fullScreen);
    using ResolutionHandler = std::function<bool(Vector2 size, bool fullScreen)>;
    static void InstallResolutionHandler(ResolutionHandler handler) { S().resolution = std::move(handler); }

    static void Reset() { S() = State{}; }

private:
    struct State {
        int vibrations = 0;
        int activityIndicatorStyle = -1;
        bool activityIndicatorOn = false;
        int shaderCacheClears = 0;
        bool developerConsole = false;
        int loadingPriority = 2;
        ResolutionHandler resolution;
    };
    static State& S() {
        static State state;
        return state;
    }
};

} // namespace engine

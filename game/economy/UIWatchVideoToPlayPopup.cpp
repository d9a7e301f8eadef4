/*
 * Logs the player's answer, with any result other than the two named ones as "CLOSE", then hands
 * it to the base popup.
 */
#include "economy/UIWatchVideoToPlayPopup.h"

#include "telemetry/Analytics.h"

void UIWatchVideoToPlayPopup::InvokeAction(int result) {
    Analytics::ClearParams();
    const char* name = result == WATCH_VIDEO ? "WATCH_VIDEO" : result == GET_MORE ? "GET_MORE" : "CLOSE";
    Analytics::AddParam("popup.watchToPlay", name);
    Analytics::LogEvent(Analytics::EVENT::VideoAds);
    UIPopup::InvokeAction(result);
}

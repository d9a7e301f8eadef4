#pragma once
// Hands the sign-in manager its buttons once the popups are built.
namespace scenes {

void WireOnlineViews();

} // namespace scenes

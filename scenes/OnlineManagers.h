#pragma once
// The main scene's sign-in and cloud managers.
namespace scenes {

void BuildOnlineManagers();

} // namespace scenes

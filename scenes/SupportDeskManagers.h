#pragma once
// The main scene's support desk: the desk, its attachments and their debug pages.
namespace scenes {

void BuildSupportDeskManagers();

} // namespace scenes

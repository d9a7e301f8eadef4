#pragma once
// What the debug control panel tells the pages that listen.
enum class ControlPanelEvent { Show = 0, Hide = 1, ChangePage = 2 };

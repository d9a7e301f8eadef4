#include "devtools/SystemInfoControlPanel.h"

#include "devtools/CP.h"
#include "devtools/ControlPanel.h"

#include "engine/app/SystemInfo.h"
#include "engine/gui/Gui.h"

#include <cmath>
#include <thread>

using engine::Gui;

std::string SystemInfoControlPanel::FormatList(const std::string& heading,
                                               const std::vector<std::string>& names) {
    std::string text = heading + "\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += names[i];
        text += (i % 5 == 4) ? "\n" : "\t";
    }
    if (names.size() % 5 != 0) text.back() = '\n';
    return text;
}

void SystemInfoControlPanel::Init() {
    using engine::SystemInfo;
    std::string s;
    auto line = [&s](const std::string& name, const std::string& value) { s += name + "=" + value + "\n"; };
    line("batteryLevel", "-1");
    line("batteryStatus", "Unknown");
    line("graphicsMultiThreaded", "False");
    line("operatingSystemFamily", "Linux");
    line("processorFrequency", "0");
    line("supportsAudio", "True");
    line("deviceModel", SystemInfo::DeviceModel());
    line("deviceName", SystemInfo::DeviceName());
    line("deviceType", "Desktop");
    line("deviceUniqueIdentifier", SystemInfo::DeviceUniqueIdentifier());
    line("graphicsDeviceID", "0");
    line("graphicsDeviceName", "SDL renderer");
    line("graphicsDeviceVendor", "");
    line("graphicsDeviceVendorID", "0");
    line("graphicsDeviceVersion", "");
    line("graphicsMemorySize", "0");
    line("graphicsShaderLevel", "0");
    line("maxTextureSize", "4096");
    line("npotSupport", "Full");
    line("operatingSystem", SystemInfo::OperatingSystem());
    line("processorCount", std::to_string(std::thread::hardware_concurrency()));
    line("processorType", "");
    line("supportedRenderTargetCount", "1");
    line("supportsAccelerometer", "False");
    line("supportsGyroscope", "False");
    line("supportsInstancing", "False");
    line("supportsLocationService", "False");
    line("supportsShadows", "False");
    line("supportsVibration", "False");
    s += "systemMemorySize=0Mb\n\n";
    s += FormatList("[Supported Texture Formats]", {"RGBA32"});
    s += "\n";
    s += FormatList("[Supported RenderTexture Formats]", {"ARGB32"});
    s += "\n";
    staticInfoString_ = s;
}

void SystemInfoControlPanel::Draw(const engine::Rect& /*rect*/) {
    Gui::FontSize(std::trunc(ControlPanel::LayoutSize().y * 0.012f));
    Gui::Box(staticInfoString_, CP::LO(0.99f, 0.99f));
}

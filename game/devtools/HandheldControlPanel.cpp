#include "devtools/HandheldControlPanel.h"

#include "devtools/CP.h"

#include "engine/app/AppFacts.h"
#include "engine/gui/Gui.h"

using engine::AppFacts;
using engine::Gui;

void HandheldControlPanel::Init() {
    activityIndicatorStyleStrings = {"DontShow (-1)", "Large (0)", "InversedLarge (1)", "Small (2)",
                                     "InversedSmall (3)"};
    movieControlModeStrings = {"Full", "Minimal", "CancelOnInput", "Hidden"};
    movieScalingModeStrings = {"None", "AspectFit", "AspectFill", "Fill"};
}

void HandheldControlPanel::Draw(const engine::Rect& /*rect*/) {
    const auto half = CP::LO(0.49f, 0.05f);
    int style = AppFacts::ActivityIndicatorStyle();
    std::string styleName =
        style + 1 >= 0 && style + 1 < static_cast<int>(activityIndicatorStyleStrings.size())
            ? activityIndicatorStyleStrings[style + 1]
            : std::to_string(style);
    Gui::Label("Activity indicator style=\"" + styleName + "\"", half);
    int chosen = Gui::Toolbar(style + 1, activityIndicatorStyleStrings, CP::LO(0.99f, 0.05f));
    if (chosen != style + 1) AppFacts::ActivityIndicatorStyle(chosen - 1);

    Gui::BeginHorizontal();
    Gui::Enabled(!activityIndicatorOn);
    if (Gui::Button("Start activity indicator", half)) {
        AppFacts::StartActivityIndicator();
        activityIndicatorOn = true;
    }
    Gui::Enabled(activityIndicatorOn);
    if (Gui::Button("Stop activity indicator", half)) {
        AppFacts::StopActivityIndicator();
        activityIndicatorOn = false;
    }
    Gui::EndHorizontal();

    Gui::Enabled(!moviePath.empty());
    movieControlMode = Gui::Toolbar(movieControlMode, movieControlModeStrings, CP::LO(0.99f, 0.05f));
    movieScalingMode = Gui::Toolbar(movieScalingMode, movieScalingModeStrings, CP::LO(0.99f, 0.05f));
    Gui::Enabled(true);
    moviePath = Gui::TextField(moviePath, half);
    Gui::BeginHorizontal();
    Gui::Enabled(!moviePath.empty());
    if (Gui::Button("Play movie \"" + moviePath + "\"\n" + movieControlModeStrings[movieControlMode] + " " +
                        movieScalingModeStrings[movieScalingMode],
                    half))
        movieResult = AppFacts::PlayFullScreenMovie(moviePath) ? "Ok" : "Failed";
    Gui::Enabled(true);
    Gui::Label(movieResult, half);
    Gui::EndHorizontal();

    Gui::BeginHorizontal();
    if (Gui::Button("Vibrate", half)) AppFacts::Vibrate();
    if (Gui::Button("Clear shader cache", half)) AppFacts::ClearShaderCache();
    Gui::EndHorizontal();
}

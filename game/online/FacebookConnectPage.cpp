// The social sign-in's debug page: its state.
#include "devtools/CP.h"
#include "online/FacebookConnect.h"

#include "engine/gui/Gui.h"

const char* FacebookConnect::StateName(State state) {
    switch (state) {
    case State::None:
        return "None";
    case State::Initialising:
        return "Initialising";
    case State::Connecting:
        return "Connecting";
    case State::Connected:
        return "Connected";
    case State::Disconnecting:
        return "Disconnecting";
    case State::Disconnected:
        return "Disconnected";
    }
    // Only a value outside the enumerators gets here. With no default case, a compiler can warn
    // when a new state has no name above.
    return "None";
}

// CP::LO gives the label its place, so the rectangle passed in goes unused.
void FacebookConnect::Draw(const engine::Rect& /*rect*/) {
    engine::Gui::Label(std::string("State: ") + StateName(state()), CP::LO(0.49f, 0.04f));
}

// Input scripts of play-throughs: any text parses (bad lines skipped or refused), and its events are
// handed out frame by frame.
#include "FuzzSupport.h"

#include "frontend/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto script = frontend::InputScript::Parse(std::string(fuzz::Text(data, size)));
    const long last = script.LastFrame();
    for (long frame : {0L, 1L, 2L, last - 1, last, last + 1})
        (void)script.EventsFor(frame);
    return 0;
}

#pragma once
// A time-out with a listener, run as a routine on a host component. It counts unscaled time, so a
// paused game (time scale 0) still times out.
#include "adclient/core/TimeOutListener.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>

class TimeOut {
public:
    explicit TimeOut(std::string id) : id(std::move(id)) {}
    ~TimeOut() { StopTimeOut(); }
    TimeOut(const TimeOut&) = delete;
    TimeOut& operator=(const TimeOut&) = delete;

    void SetComponent(engine::Component* host) { component = host; }
    void SetTimeOutListener(TimeOutListener* timeOutListener) { listener = timeOutListener; }
    void SetTimeOutSeconds(float seconds) { timeoutSeconds = seconds; }

    // Starts again from now: a running time-out is stopped first.
    void StartTimeOut();
    void StopTimeOut();
    bool IsRunning() const { return static_cast<bool>(timeoutRoutine); }
    const std::string& Id() const { return id; }

private:
    engine::Routine TimeOutCR(float seconds);

    std::string id;
    float timeoutSeconds = 30;
    engine::Ref<engine::Component> component;
    TimeOutListener* listener = nullptr;
    engine::Coroutine timeoutRoutine;
};

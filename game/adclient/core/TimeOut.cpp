/*
 * Runs the countdown as a coroutine on the host component, checking the elapsed time once per
 * frame.
 */
#include "adclient/core/TimeOut.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

void TimeOut::StartTimeOut() {
    StopTimeOut();
    engine::Component* host = component.Get();
    if (!host) {
        engine::Debug::LogError("[TimeOut] " + id + ": no host component to run the time-out on");
        return;
    }
    timeoutRoutine = host->StartCoroutine(TimeOutCR(timeoutSeconds));
}

void TimeOut::StopTimeOut() {
    if (!timeoutRoutine) return;
    if (engine::Component* host = component.Get()) host->StopCoroutine(timeoutRoutine);
    timeoutRoutine = {};
}

engine::Routine TimeOut::TimeOutCR(float seconds) {
    double start = engine::Time::UnscaledTime();
    while (engine::Time::UnscaledTime() - start < seconds)
        co_await engine::WaitForEndOfFrame();
    // Cleared before the callback, so OnTimeOut sees IsRunning() as false and may start the
    // time-out again without stopping the routine it is called from.
    timeoutRoutine = {};
    if (listener) listener->OnTimeOut(id);
}

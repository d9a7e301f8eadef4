/*
 * Hands the exception's what() text to the engine log at error level; the exception goes no
 * further.
 */
#include "foundation/helpers/ExceptionExtensions.h"

#include "engine/core/Debug.h"

void ExceptionExtensions::Log(const std::exception& ex) {
    engine::Debug::LogError(ex.what());
}

void ExceptionExtensions::Log(const std::exception& ex, std::string_view context) {
    engine::Debug::Write(engine::LogType::Error, ex.what(), context);
}

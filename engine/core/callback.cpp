/*
 * Logs exceptions caught by Guarded and makes identities for lambdas: Unique pairs its counter's
 * address with a rising number, so separate calls differ.
 */
#include "engine/core/callback.h"

#include <atomic>

#include "engine/core/log.h"

namespace engine {

void LogEscapedException(const std::exception& error) {
    Log::Write({Log::Level::Exception, Log::ShortTypeName(typeid(error)) + ": " + error.what()});
}

CallbackIdentity CallbackIdentity::Unique() {
    static std::atomic<std::size_t> count = 0;
    return {&count, {++count}};
}

}  // namespace engine

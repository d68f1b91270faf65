/*
 * Wraps a caught exception for the log; typeid on the reference names the type actually thrown,
 * not the std::exception it was caught as.
 */
#include "framework/core/exceptions.h"

namespace Jov {

CatchedException::CatchedException(const std::string& prefix, const std::exception& e)
    : runtime_error(prefix + " " + Log::ShortTypeName(typeid(e)) + " - " + e.what()),
      source_(Log::TypeName(typeid(e))) {}

void Utils::LogException(const std::exception& e, const std::string& prefix) {
    const CatchedException caught(prefix, e);
    Log::Write({Log::Level::Exception, caught.what(), caught.StackTrace()});
}

}  // namespace Jov

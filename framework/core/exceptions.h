#pragma once

#include <stdexcept>
#include <string>

#include "framework/framework.h"

namespace Jov {

// An exception that the framework caught around a callback: "PREFIX Type - message".
class CatchedException : public std::runtime_error {
public:
    CatchedException(const std::string& prefix, const std::exception& e);

    // Exceptions carry no frames here, so this is only the closing mark.
    std::string StackTrace() const { return "\n^^^"; }
    // The full type name of what was caught.
    const std::string& Source() const { return source_; }

private:
    std::string source_;
};

namespace Utils {

void LogException(const std::exception& e, const std::string& prefix);

// Runs `step`; an exception is logged under `prefix` and gives false.
template <class Step>
bool Try(std::string_view prefix, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        LogException(e, std::string(prefix));
        return false;
    }
}

}  // namespace Utils
}  // namespace Jov

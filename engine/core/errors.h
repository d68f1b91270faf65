#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A caller passed a value that makes no sense.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message, std::string parameter_name = {})
        : invalid_argument(message), parameter(std::move(parameter_name)) {}

    std::string parameter;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string parameter_name)
        : ArgumentException("Value cannot be null.", std::move(parameter_name)) {}
};

// An asset file is wrong. The message starts with the file and, where known, the line.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace engine

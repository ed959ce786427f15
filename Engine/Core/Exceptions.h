#pragma once

// Throw (with the fixed message) for broken preconditions, configuration faults and malformed input.
// Log an error and return, ignoring the call or answering false/empty, for misuse the game survives.
// Assert nothing at run time: what a lifecycle hook throws, Runtime::Guard logs and the frame goes on.

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace Engine {

// The error kinds the system reports. Each carries its fixed message text.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// A required argument was missing; keeps the parameter's name.
class ArgumentNullError : public Error {
public:
    explicit ArgumentNullError(std::string paramName)
        : Error(fmt::format("Value cannot be null. (Parameter '{0}')", paramName)),
          m_paramName(std::move(paramName)) {}
    ArgumentNullError(std::string paramName, const std::string& message)
        : Error(message), m_paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return m_paramName; }

private:
    std::string m_paramName;
};

class ArgumentError : public Error {
public:
    using Error::Error;
};

class OutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

class NotFoundError : public Error {
public:
    using Error::Error;
};

class DuplicateKeyError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

class InvalidCastError : public Error {
public:
    using Error::Error;
};

class NullReferenceError : public Error {
public:
    explicit NullReferenceError(
        const std::string& message = "Object reference not set to an instance of an object.")
        : Error(message) {}
};

class NotSupportedError : public Error {
public:
    using Error::Error;
};

class InvalidOperationError : public Error {
public:
    using Error::Error;
};

class FormatError : public Error {
public:
    using Error::Error;
};

// Malformed authored content: names the file, the location inside it and the field.
class ContentError : public Error {
public:
    using Error::Error;
};

} // namespace Engine

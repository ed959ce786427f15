#pragma once

#include <string>
#include <string_view>

namespace Engine::Nrbf {

// A type's names in a stream: its full name and its library (empty for system types).
struct StreamName {
    std::string type;
    std::string library;
    friend bool operator==(const StreamName&, const StreamName&) = default;
};

// Maps the names read from a stream to the names to resolve, so that files written before a type
// or a library was renamed stay readable. Resolution still admits only the types of the names table.
class TypeBinder {
public:
    virtual ~TypeBinder() = default;
    virtual StreamName BindToName(std::string_view library, std::string_view typeName) const = 0;
};

} // namespace Engine::Nrbf

#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {
class Object;
class TypeInfo;
} // namespace Engine

namespace Tavrin::MVVM::Runtime {

// Which event members an event field or event list offers in the editor.
class AcceptAllEventsAttribute {
public:
    enum class Mode : std::int32_t { All = 0, Whitelist = 1, Blacklist = 2 };

    AcceptAllEventsAttribute() = default;
    AcceptAllEventsAttribute(Mode mode, std::vector<const Engine::TypeInfo*> types)
        : _mode(mode), _types(std::move(types)) {}

    // An event member whose exact class the mode admits.
    bool IsValidObject(const Engine::Object* obj) const;

    /// How the member classes below are read.
    Mode _mode = Mode::All;
    /// The member classes the white or black list names.
    std::vector<const Engine::TypeInfo*> _types;
};

} // namespace Tavrin::MVVM::Runtime

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::Document {

class VisualElement;

// Element types that documents may name, by type name. The built-in controls are known; other
// layers register their own element types at start-up.
class ElementFactory {
public:
    using Maker = std::function<std::shared_ptr<VisualElement>()>;

    static void Register(std::string typeName, Maker maker);
    static bool Has(std::string_view typeName);
    // A new element of the named type, or null for an unknown name.
    static std::shared_ptr<VisualElement> Create(std::string_view typeName);
};

// Registers T under a type name when the program starts: a static of this type in T's source file.
template <typename T>
struct ElementFactoryRegistration {
    explicit ElementFactoryRegistration(std::string typeName) {
        ElementFactory::Register(std::move(typeName), [] { return std::make_shared<T>(); });
    }
};

} // namespace Engine::Document

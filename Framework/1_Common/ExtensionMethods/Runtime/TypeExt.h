#pragma once

namespace Engine {
class TypeInfo;
}

namespace Tavrin::Core::Runtime {

struct TypeExt {
    // Walks the type and its bases (the engine's root object type excluded): true, with the matching
    // type, when one is target or an instantiation of the template target names ("Ns.Pool<Ns.Rope>"
    // for "Ns.Pool").
    static bool IsSubclassOfRawGeneric(const Engine::TypeInfo& type, const Engine::TypeInfo& target,
                                       const Engine::TypeInfo** found = nullptr);
};

} // namespace Tavrin::Core::Runtime

#pragma once

#include <map>
#include <typeindex>
#include <typeinfo>

namespace Sdk::Publisher {

// The SDK's optional modules by type. A module that is not registered resolves to null; the
// locator does not own the modules.
class ServiceLocator {
public:
    // A null module removes the type.
    template <typename T>
    void Register(T* module) {
        if (module) {
            m_modules[std::type_index(typeid(T))] = module;
        } else {
            m_modules.erase(std::type_index(typeid(T)));
        }
    }

    template <typename T>
    T* Resolve() const {
        const auto it = m_modules.find(std::type_index(typeid(T)));
        return it == m_modules.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    std::map<std::type_index, void*> m_modules;
};

} // namespace Sdk::Publisher

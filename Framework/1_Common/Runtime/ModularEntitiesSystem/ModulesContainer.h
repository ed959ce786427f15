#pragma once

#include <cstddef>
#include <iterator>

#include "Framework/1_Common/Runtime/ModularEntitiesSystem/IModulesOwner.h"

namespace Tavrin::Common::Runtime {

// The modules of one owner, of type ModuleType, as a lazy sequence: each begin() queries again.
// While it is walked the query list is reserved for it, so a query inside the loop is safe.
template <typename OwnerType, typename ModuleType>
class ModulesRange {
public:
    explicit ModulesRange(IModulesOwner<OwnerType>* owner) : m_owner(owner) {}
    ModulesRange(const ModulesRange&) = delete;
    ModulesRange& operator=(const ModulesRange&) = delete;
    ~ModulesRange() { Release(); }

    class iterator {
    public:
        using value_type = ModuleType*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const typename IModulesOwner<OwnerType>::ModuleList* list, std::size_t i)
            : m_list(list), m_i(i) {
            Skip();
        }
        ModuleType* operator*() const { return dynamic_cast<ModuleType*>((*m_list)[m_i]); }
        iterator& operator++() {
            ++m_i;
            Skip();
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.m_i == b.m_i; }

    private:
        void Skip() {
            while (m_list && m_i < m_list->size() && !dynamic_cast<ModuleType*>((*m_list)[m_i])) {
                ++m_i;
            }
        }
        const typename IModulesOwner<OwnerType>::ModuleList* m_list = nullptr;
        std::size_t m_i = 0;
    };

    iterator begin() {
        Release();
        m_slot = m_owner->AcquireQuery();
        m_held = true;
        return iterator(&m_owner->QueryList(m_slot), 0);
    }
    iterator end() const { return iterator(nullptr, m_held ? m_owner->QueryList(m_slot).size() : 0); }

private:
    void Release() {
        if (m_held) {
            m_owner->ReleaseQuery(m_slot);
            m_held = false;
        }
    }
    IModulesOwner<OwnerType>* m_owner;
    std::size_t m_slot = 0;
    bool m_held = false;
};

// Answers questions about an owner's modules; it stores none and queries the owner every time.
template <typename OwnerType>
class ModulesContainer {
public:
    explicit ModulesContainer(IModulesOwner<OwnerType>* owner) : _owner(owner) {}

    // The first module of the type in hierarchy order, or null.
    template <typename ModuleType>
    ModuleType* Get() const {
        for (IModule<OwnerType>* module : _owner->FindAllModules()) {
            if (auto* typed = dynamic_cast<ModuleType*>(module)) {
                return typed;
            }
        }
        return nullptr;
    }
    template <typename ModuleType>
    bool TryGet(ModuleType*& module) const {
        module = Get<ModuleType>();
        return module != nullptr;
    }
    template <typename ModuleType>
    ModulesRange<OwnerType, ModuleType> GetAll() const {
        return ModulesRange<OwnerType, ModuleType>(_owner);
    }
    // Every module, in hierarchy order.
    ModulesRange<OwnerType, IModule<OwnerType>> All() const {
        return ModulesRange<OwnerType, IModule<OwnerType>>(_owner);
    }

private:
    IModulesOwner<OwnerType>* _owner;
};

} // namespace Tavrin::Common::Runtime

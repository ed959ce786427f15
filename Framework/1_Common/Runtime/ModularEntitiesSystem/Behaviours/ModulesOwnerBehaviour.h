#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/0_Core/ExtensionMethods/Runtime/CoroutineExt.h"
#include "Framework/1_Common/Runtime/ModularEntitiesSystem/ModulesContainer.h"

namespace Tavrin::Common::Runtime {

// A component whose object and descendants hold its modules. When it starts it runs Init on every
// module, then LateInit, and one frame later DelayedInit (not when the owner is switched off or
// destroyed by then). OwnerType is the deriving owner class itself.
template <typename OwnerType>
class ModulesOwnerBehaviour : public Engine::Component, public IModulesOwner<OwnerType> {
public:
    using ModuleList = typename IModulesOwner<OwnerType>::ModuleList;

    ModulesContainer<OwnerType>& Modules() override { return m_modules; }

    // Adds a ModuleType to the owner's own object and registers it.
    template <typename ModuleType>
    ModuleType* AddNewModule() {
        ModuleType* module = Owner().template AddComponent<ModuleType>();
        if (module) {
            RegisterModule(module);
        }
        return module;
    }

    void RegisterModule(IModule<OwnerType>* module) override {
        if (!module) {
            throw Engine::ArgumentNullError("module");
        }
        module->Init(Self());
        module->LateInit();
        Core::Runtime::CoroutineExt::WaitForFrame(this, [entry = Entry::Of(module)] { entry.DelayedInit(); });
    }

    const ModuleList& FindAllModules() override { return Fill(FirstFreeSlot()); }
    std::size_t AcquireQuery() override {
        const std::size_t slot = FirstFreeSlot();
        Fill(slot);
        m_leased[slot] = true;
        return slot;
    }
    const ModuleList& QueryList(std::size_t slot) const override { return m_queryLists.at(slot); }
    void ReleaseQuery(std::size_t slot) override {
        if (slot < m_leased.size()) {
            m_leased[slot] = false;
        }
    }

protected:
    // An override that does not call the base skips the three passes.
    void OnStart() override {
        std::vector<Entry> snapshot;
        for (IModule<OwnerType>* module : FindAllModules()) {
            snapshot.push_back(Entry::Of(module));
        }
        for (const Entry& e : snapshot) {
            e.module->Init(Self());
        }
        for (const Entry& e : snapshot) {
            e.module->LateInit();
        }
        Core::Runtime::CoroutineExt::WaitForFrame(this, [snapshot = std::move(snapshot)] {
            for (const Entry& e : snapshot) {
                e.DelayedInit();
            }
        });
    }

private:
    // A module with a weak reference to its component, so one destroyed before its DelayedInit is
    // skipped instead of called.
    struct Entry {
        IModule<OwnerType>* module = nullptr;
        Engine::Ref<Engine::Component> component;
        static Entry Of(IModule<OwnerType>* module) {
            return Entry{module, Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(module))};
        }
        void DelayedInit() const {
            if (!component.WasAssigned() || component) {
                module->DelayedInit();
            }
        }
    };

    OwnerType* Self() { return static_cast<OwnerType*>(this); }

    std::size_t FirstFreeSlot() {
        std::size_t slot = 0;
        while (slot < m_leased.size() && m_leased[slot]) {
            ++slot;
        }
        if (slot == m_leased.size()) {
            m_leased.push_back(false);
            m_queryLists.emplace_back();
        }
        return slot;
    }
    const ModuleList& Fill(std::size_t slot) {
        ModuleList& list = m_queryLists[slot];
        list.clear();
        Owner().VisitHierarchy([&](Engine::SceneObject* object) {
            for (const auto& component : object->Components()) {
                if (component->IsDestroyPending()) {
                    continue;
                }
                if (auto* module = dynamic_cast<IModule<OwnerType>*>(component.get())) {
                    list.push_back(module);
                }
            }
        });
        return list;
    }

    ModulesContainer<OwnerType> m_modules{this};
    // Slot 0 is the shared query list; deeper slots exist only while queries are nested.
    std::deque<ModuleList> m_queryLists;
    std::vector<bool> m_leased;
};

} // namespace Tavrin::Common::Runtime

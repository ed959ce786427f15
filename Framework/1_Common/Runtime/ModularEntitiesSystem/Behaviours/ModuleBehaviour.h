#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/1_Common/Runtime/ModularEntitiesSystem/IModule.h"

namespace Tavrin::Common::Runtime {

// A module component. Init(owner) stores the owner and then runs the module's own Init().
template <typename OwnerType>
class ModuleBehaviour : public Engine::Component, public IModule<OwnerType> {
public:
    OwnerType* Owner() const override { return m_owner; }
    void Init(OwnerType* owner) final {
        m_owner = owner;
        Init();
    }

protected:
    virtual void Init() = 0;

private:
    OwnerType* m_owner = nullptr;
};

} // namespace Tavrin::Common::Runtime

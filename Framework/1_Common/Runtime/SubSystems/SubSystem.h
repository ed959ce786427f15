#pragma once

#include "Engine/Core/Asset.h"
#include "Framework/1_Common/Runtime/SubSystems/SubSystemsInitializer.h"

namespace Tavrin::Common::Runtime {

// An engine-wide service that is itself a data asset, started from the "SubSystems" settings.
class SubSystem : public Engine::Asset {
public:
    // Its own start-up, before the first scene loads.
    virtual void Init() = 0;
    // Subscribes its start and per-frame work to the updater; nothing by default.
    virtual void SetupRefrences(SubSystemsInitializer::IUpdater& /*updater*/) {}
    // Its shutdown, when the updater object is destroyed.
    virtual void Destory() = 0;
    virtual bool AllowMultiple() const { return false; }
};

} // namespace Tavrin::Common::Runtime

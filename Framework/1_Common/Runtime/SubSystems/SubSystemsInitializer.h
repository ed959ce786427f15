#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Tavrin::Common::Runtime {

class SubSystem;

// Starts the sub-systems of the "SubSystems" settings before the first scene, and after it makes
// the persistent "subsystems_updater" that gives them start, per-frame and shutdown steps.
class SubSystemsInitializer {
public:
    using UpdateCallback = Core::Runtime::MulticastEvent<>;
    using StartCallback = Core::Runtime::MulticastEvent<>;

    // What sub-systems subscribe their start and per-frame work to.
    class IUpdater {
    public:
        virtual ~IUpdater() = default;
        virtual UpdateCallback& OnUpdateEvent() = 0;
        virtual StartCallback& OnStartEvent() = 0;
    };

    class Updater : public Engine::Component, public IUpdater {
    public:
        UpdateCallback& OnUpdateEvent() override { return onUpdate; }
        StartCallback& OnStartEvent() override { return onStart; }
        // Copies the settings' list, survives scene loads and lets each sub-system subscribe.
        void Init();
        const std::vector<SubSystem*>& SubSystems() const { return _subSystems; }

        void OnStart() override;
        void OnUpdate() override;
        void OnDestroy() override;

    private:
        std::vector<SubSystem*> _subSystems;
        UpdateCallback onUpdate;
        StartCallback onStart;
    };

    // Before the first scene: Init() of every listed sub-system in order. A missing entry throws
    // and stops the rest.
    static void InitializeSubsystems();
    // After the first scene: the "subsystems_updater" object.
    static Updater& SpawnInstance();
};

} // namespace Tavrin::Common::Runtime

#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/NotifierAnimationData.h"
#include "Framework/2_Modules/4_Debug/Runtime/Widgets/WidgetElement.h"

namespace Engine {
class Component;
}

namespace Tavrin::Core::Runtime::Debugging {

// A widget over the screen that flashes when an error-like message arrives, even while the panel
// is hidden. It never takes the pointer.
class LogNotifierWidget : public Widgets::WidgetElement {
public:
    LogNotifierWidget();
    ~LogNotifierWidget() override;

    // Restarts the flash, run as a routine of the component.
    void Notify(Engine::Component* runner, const NotifierAnimationData& data);
    bool IsFlashing() const;

private:
    static Engine::Routine Flash(std::weak_ptr<LogNotifierWidget> self, NotifierAnimationData data);
    void Stop();

    Engine::Ref<Engine::Component> _runner;
    Engine::RoutineHandle _animation;
};

} // namespace Tavrin::Core::Runtime::Debugging

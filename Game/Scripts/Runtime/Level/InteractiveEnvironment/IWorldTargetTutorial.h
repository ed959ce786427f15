#pragma once

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// The world-space hint a prop shows while it waits for a rope and hides once tied. The tutorials
// implement it; props find it on the component their `_tutorial` field names.
class IWorldTargetTutorial {
public:
    virtual ~IWorldTargetTutorial() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment

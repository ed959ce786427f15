#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Core/Object.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/PlainLerp.h"

namespace Tavrin::Tweening::Runtime {

class Tween;

// What a tween animates: captures its start value when activated and writes the value for the
// tween's eased progress on every step.
//
// Modules added to a tween come from their kind's pool (Get, CopyPooled) and go back to it when the
// tween releases them; Copy makes a free-standing template that the caller owns. Module kinds are
// registered types, so authored templates are stored by their kind with their serialized fields.
class ITweenModule : public Engine::Reflectable {
public:
    ~ITweenModule() override = default;

    virtual bool RelativeValues() const = 0;
    virtual void Activate(Tween& tween) = 0;
    virtual void OnUpdate(float tweenProgress) = 0;
    virtual void OnLoopCompleted() = 0;
    // What OnUpdate comes down to when it is a plain blend, as of the last activation; null when it
    // is not. Engines step such a module from a copy, so the module's own state is left as it was.
    virtual const PlainLerp* Plain() const { return nullptr; }
    virtual std::unique_ptr<ITweenModule> Copy() const = 0;
    virtual ITweenModule* CopyPooled() const = 0;
    // Unbinds the module and returns it to its pool.
    virtual void Dispose() = 0;
    // The module's bool property of that name (what the editor's show-if conditions name); none
    // when the kind has no such property.
    virtual std::optional<bool> FindCondition(std::string_view /*name*/) const { return std::nullopt; }
};

class ITweenModulePool {
public:
    virtual ~ITweenModulePool() = default;
    virtual int CountAll() const = 0;
    virtual int CountActive() const = 0;
    virtual int CountInactive() const = 0;
};

} // namespace Tavrin::Tweening::Runtime

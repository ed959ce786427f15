#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/BaseTweenData.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ITweenModule.h"

namespace Tavrin::Tweening::Runtime {

// Timing settings plus module templates. The templates are stored with their kind
// ({"$type": kind, ...fields}); a tween built from them gets pooled copies, never the templates.
class InlineTween {
public:
    // All zero, as a stored value without code defaults is: see Default() for the editor's one.
    InlineTween() = default;
    explicit InlineTween(const BaseTweenData& data) : _baseData(data) {}
    InlineTween(const BaseTweenData& data, std::vector<std::unique_ptr<ITweenModule>> modules,
                bool enabledInSequence = true)
        : _enabledInSequence(enabledInSequence), _baseData(data), _tweenModules(std::move(modules)) {}
    // A copy gets copies of the source's templates and is taken by sequences, whatever the source.
    InlineTween(const InlineTween& source);
    InlineTween& operator=(const InlineTween& source);
    InlineTween(InlineTween&&) noexcept = default;
    InlineTween& operator=(InlineTween&&) noexcept = default;
    ~InlineTween() = default;

    static InlineTween Default();
    static std::vector<InlineTween> DefaultArray();
    static std::vector<const InlineTween*> GetEnabled(std::span<const InlineTween> tweens);

    bool EnabledInSequence() const { return _enabledInSequence; }
    const BaseTweenData& BaseData() const { return _baseData; }
    void SetBaseData(const BaseTweenData& data) { _baseData = data; }
    const std::vector<std::unique_ptr<ITweenModule>>& Modules() const { return _tweenModules; }

    static void Reflect(Engine::TypeBuilder<InlineTween>& type);

private:
    bool _enabledInSequence = false;
    BaseTweenData _baseData;
    std::vector<std::unique_ptr<ITweenModule>> _tweenModules;
};

} // namespace Tavrin::Tweening::Runtime

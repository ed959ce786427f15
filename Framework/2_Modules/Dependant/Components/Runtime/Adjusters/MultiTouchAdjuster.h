#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"

namespace Tavrin::Components::Runtime {

// Switches multi-touch input on or off when created.
class MultiTouchAdjuster : public Engine::Component {
public:
    void OnCreate() override;

    bool IsEnable() const { return _isEnable; }
    void SetIsEnable(bool enable) { _isEnable = enable; }

    static void Reflect(Engine::TypeBuilder<MultiTouchAdjuster>& type);

private:
    bool _isEnable = false;
};

} // namespace Tavrin::Components::Runtime

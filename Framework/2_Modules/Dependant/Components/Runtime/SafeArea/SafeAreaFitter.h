#pragma once

#include <optional>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Tavrin::Components::Runtime {

// Fits a rectangle's anchors to the screen's safe area. The bottom of the safe area is followed only
// while IsUpdateBottomArea is on; the banner code turns it off while a banner covers the bottom.
class SafeAreaFitter : public Engine::Component {
public:
    static bool IsUpdateBottomArea() { return _isUpdateBottomArea; }
    static void SetIsUpdateBottomArea(bool value);
    static Core::Runtime::MulticastEvent<>& onChangedUpdatingBottomArea();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // "Force Fit" in the editor.
    void Fit();

    Engine::RectTransform* Target() const { return m_target.Get(); }
    void SetTarget(Engine::RectTransform* target) { m_target.Reset(target); }
    std::optional<bool> LastUpdatedBottomArea() const { return _lastUpdatedBottomArea; }

    static void Reflect(Engine::TypeBuilder<SafeAreaFitter>& type);

private:
    inline static bool _isUpdateBottomArea = true;

    Engine::Ref<Engine::RectTransform> m_target;
    std::optional<bool> _lastUpdatedBottomArea;
};

} // namespace Tavrin::Components::Runtime

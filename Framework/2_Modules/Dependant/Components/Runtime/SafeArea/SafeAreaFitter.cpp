/*
 * Keeps a rectangle's anchors on the screen's safe area by turning pixel edges into fractions of
 * the screen size. A static flag, shared by all instances, decides whether the lower anchor
 * follows the area, and changing it raises one static event that enabled instances answer with
 * Fit. Each instance remembers the flag value of its last completed fit, so a change missed while
 * disabled is caught up in OnEnable.
 */
#include "Framework/2_Modules/Dependant/Components/Runtime/SafeArea/SafeAreaFitter.h"

#include "Engine/Platform/Platform.h"

namespace Tavrin::Components::Runtime {

void SafeAreaFitter::Reflect(Engine::TypeBuilder<SafeAreaFitter>& type) {
    type.Name("Tavrin.Components.Runtime.SafeAreaFitter")
        .Module("Tavrin.Components.Runtime")
        .Base<Engine::Component>()
        .Requires<Engine::RectTransform>()
        .Field("m_target", &SafeAreaFitter::m_target);
}
ENGINE_REFLECT_MEMBER(SafeAreaFitter);

Core::Runtime::MulticastEvent<>& SafeAreaFitter::onChangedUpdatingBottomArea() {
    static Core::Runtime::MulticastEvent<> event;
    return event;
}

void SafeAreaFitter::SetIsUpdateBottomArea(bool value) {
    if (value == _isUpdateBottomArea) {
        return;
    }
    // The flag has to change before the event is raised, since the subscribed Fit calls read it.
    _isUpdateBottomArea = value;
    onChangedUpdatingBottomArea().Raise();
}

void SafeAreaFitter::OnCreate() {
    // The editor fills the target with the own rectangle; content made elsewhere may leave it out.
    if (!m_target) {
        m_target.Reset(GetComponent<Engine::RectTransform>());
    }
    Fit();
}

void SafeAreaFitter::OnEnable() {
    onChangedUpdatingBottomArea().Subscribe<&SafeAreaFitter::Fit>(this);
    // Disabled instances are not subscribed, so a stale or empty record here means the anchors
    // need another fit.
    if (!_lastUpdatedBottomArea || *_lastUpdatedBottomArea != _isUpdateBottomArea) {
        Fit();
    }
}

void SafeAreaFitter::OnDisable() {
    onChangedUpdatingBottomArea().Unsubscribe<&SafeAreaFitter::Fit>(this);
}

void SafeAreaFitter::Fit() {
    Engine::RectTransform* target = m_target.Get();
    const Engine::Vector2Int screen = Engine::Platform::ScreenSize();
    // A screen without size has no fractions to give; the anchors stay as they are.
    if (!target || screen.x <= 0 || screen.y <= 0) {
        return;
    }
    const Engine::Rect area = Engine::Platform::SafeArea();
    const float w = static_cast<float>(screen.x);
    const float h = static_cast<float>(screen.y);
    const Engine::Vector2 min =
        _isUpdateBottomArea ? Engine::Vector2(area.x / w, area.y / h) : Engine::Vector2(0);
    // On a 1000 by 2000 screen with the area at (0, 100), sized 1000 by 1800, max is (1, 0.95) and
    // min (0, 0.05), or (0, 0) with the flag off.
    const Engine::Vector2 max((area.x + area.width) / w, (area.y + area.height) / h);
    target->SetAnchors(min, max);
    // Recorded only after the anchors are set; an early return leaves the record as it was, so the
    // next OnEnable can try again.
    _lastUpdatedBottomArea = _isUpdateBottomArea;
}

} // namespace Tavrin::Components::Runtime

/*
 * Moves a crosshair image with the aim panel's static pointer events. OnEnable caches the camera
 * and the image's parent rectangle, hides the image and connects; a down event then shows and
 * places it, drags move it and an up event hides it. Place depends on the cached parent, so
 * without one the crosshair is shown but not moved.
 */
#include "Game/Scripts/Runtime/UI/AimUI.h"

#include "Game/Scripts/Runtime/UI/AimInputPanel.h"

namespace Game::Scripts::Runtime::UI {

void AimUI::Reflect(Engine::TypeBuilder<AimUI>& type) {
    type.Name("Game.Scripts.Runtime.UI.AimUI")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_aim", &AimUI::_aim)
        .Field("_uiCamera", &AimUI::_uiCamera);
}
ENGINE_REFLECT_MEMBER(AimUI);

void AimUI::OnEnable() {
    _camera.Reset(_uiCamera.Reference());
    // Cleared first, so a missing image or parent leaves no rectangle from an earlier enable.
    _parentRect.Reset();
    if (Engine::Image* aim = _aim.Get()) {
        if (Engine::SceneObject* parent = aim->Owner().Parent()) {
            _parentRect.Reset(parent->GetComponent<Engine::RectTransform>());
        }
    }
    Show(false);
    m_pointer += AimInputPanel::PointerDown.Connect<&AimUI::OnPointerDown>(this);
    m_pointer += AimInputPanel::PointerUp.Connect<&AimUI::OnPointerUp>(this);
    m_pointer += AimInputPanel::PointerDrag.Connect<&AimUI::OnPointerDrag>(this);
}

void AimUI::OnDisable() {
    // Drops all three connections together, so that enabling again does not handle each event
    // twice.
    m_pointer.Clear();
}

void AimUI::OnPointerDown(const Engine::PointerEventData& data) {
    Show(true);
    Place(data);
}

void AimUI::OnPointerDrag(const Engine::PointerEventData& data) {
    Place(data);
}

void AimUI::OnPointerUp(const Engine::PointerEventData&) {
    Show(false);
}

void AimUI::Place(const Engine::PointerEventData& data) {
    Engine::Image* aim = _aim.Get();
    Engine::RectTransform* parent = _parentRect.Get();
    if (!aim || !parent) {
        return;
    }
    Engine::Vector2 local{0};
    // Converted in the parent's rectangle because the result is set as a local position, which is
    // relative to the parent. If the conversion fails, the crosshair stays where it was.
    if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, data.position,
                                                                         _camera.Get(), local)) {
        aim->GetTransform().SetLocalPosition({local.x, local.y, 0});
    }
}

void AimUI::Show(bool shown) {
    if (Engine::Image* aim = _aim.Get()) {
        aim->Owner().SetActive(shown);
    }
}

} // namespace Game::Scripts::Runtime::UI

/*
 * Places an image over a world point, projecting through the world camera and, where a UI camera
 * and canvas exist, onto the canvas plane. Callers drive it by calling Aim each time the point
 * moves and Hide when there is nothing to point at. The image's own enabled flag is the only
 * record of whether the marker shows.
 */
#include "Game/Scripts/Runtime/Tutorials/DynamicAimTutorial.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Game/Scripts/Runtime/UI/Widgets/WorldToUiPoint.h"

namespace Game::Scripts::Runtime::Tutorials {

void DynamicAimTutorial::Reflect(Engine::TypeBuilder<DynamicAimTutorial>& type) {
    type.Name("Game.Scripts.Runtime.Tutorials.DynamicAimTutorial")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_uiCameraRef", &DynamicAimTutorial::_uiCameraRef)
        .Field("_worldCameraRef", &DynamicAimTutorial::_worldCameraRef)
        .Field("_aimImage", &DynamicAimTutorial::_aimImage);
}
ENGINE_REFLECT_MEMBER(DynamicAimTutorial);

void DynamicAimTutorial::Set(Engine::Camera* uiCamera, Engine::Camera* worldCamera, Engine::Image* aimImage) {
    _uiCameraRef.SetDirectReference(uiCamera);
    _worldCameraRef.SetDirectReference(worldCamera);
    _aimImage.Reset(aimImage);
}

void DynamicAimTutorial::OnEnable() {
    Engine::Image* image = _aimImage.Get();
    // The canvas is looked up only here, so an image given through Set afterwards is projected
    // with the old canvas until the next enable. Without an image, the search starts from this
    // component.
    m_canvas.Reset(image ? image->GetComponentInParent<Engine::Canvas>()
                         : GetComponentInParent<Engine::Canvas>());
}

void DynamicAimTutorial::Aim(Engine::Vector3 world) {
    Engine::Image* image = _aimImage.Get();
    Engine::Camera* worldCamera = _worldCameraRef.Reference();
    if (!worldCamera) {
        worldCamera = Engine::Camera::Main();
    }
    // Hide does its own null check, so it can be called even when the image is what is missing.
    if (!image || !worldCamera) {
        Hide();
        return;
    }
    Engine::Camera* uiCamera = _uiCameraRef.Reference();
    Engine::Canvas* canvas = m_canvas.Get();
    Engine::Vector3 position;
    // Projection needs both the UI camera and the canvas, whose plane distance gives the depth. If
    // either is missing, the screen x and y are used directly with z set to 0, dropping the depth
    // that WorldToScreenPoint returns.
    if (uiCamera && canvas) {
        position = UI::WorldToUiPoint::Project(*worldCamera, *uiCamera, canvas->PlaneDistance(), world);
    } else {
        const Engine::Vector3 screen = worldCamera->WorldToScreenPoint(world);
        position = {screen.x, screen.y, 0};
    }
    image->GetTransform().SetPosition(position);
    image->SetEnabled(true);
}

void DynamicAimTutorial::Hide() {
    if (Engine::Image* image = _aimImage.Get()) {
        image->SetEnabled(false);
    }
}

bool DynamicAimTutorial::Shown() const {
    Engine::Image* image = _aimImage.Get();
    return image && image->Enabled();
}

} // namespace Game::Scripts::Runtime::Tutorials

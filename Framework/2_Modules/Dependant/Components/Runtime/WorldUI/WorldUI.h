/*
 * Declares a component that turns towards a camera chosen at start, with a mode that sets how the
 * direction is measured.
 */
#pragma once

#include <cstdint>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ComponentReferences/ComponentReference.h"

namespace Tavrin::Components::Runtime {

// An interface element placed in the world that keeps facing the camera.
class WorldUI : public Engine::Component {
public:
    enum class Mode : std::int32_t { LookAtCamera = 0, LookAtClosestPointAtCameraPlane = 1 };

    void OnStart() override;
    void OnUpdate() override;

    Mode GetMode() const { return _mode; }
    // Takes effect at the next OnUpdate, which reads the mode each time.
    void SetMode(Mode mode) { _mode = mode; }
    bool UseMainCamera() const { return _useMainCamera; }
    // This and SetCameraReference matter only before OnStart, because the camera is not chosen
    // again afterwards.
    void SetUseMainCamera(bool use) { _useMainCamera = use; }
    void SetCameraReference(Engine::Camera* camera) { _cameraReference.SetDirectReference(camera); }
    Engine::Camera* GetCamera() const { return _camera.Get(); }

    static void Reflect(Engine::TypeBuilder<WorldUI>& type);

private:
    Mode _mode = Mode::LookAtClosestPointAtCameraPlane;
    bool _useMainCamera = true;
    // Read only when _useMainCamera is false.
    MVVM::Runtime::ComponentReference<Engine::Camera> _cameraReference;
    // The camera resolved by OnStart; GetCamera gives null until then, or when none was found.
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Tavrin::Components::Runtime

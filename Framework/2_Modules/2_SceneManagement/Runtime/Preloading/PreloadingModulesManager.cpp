/*
 * Creates a scene object that carries the manager, gives it the constructor asset and returns the
 * routine that runs that asset's loading behaviour. The behaviour receives the manager, so it can
 * call CreateModule to turn a step's template into a live child. BeginLoad sets _constructor
 * before it calls Load, and Load relies on that order.
 */
#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModulesManager.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModule.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/Preloading/PreloadingModulesConstructor.h"

namespace Tavrin::SceneManagement::Runtime {

void PreloadingModulesConstructor::Reflect(Engine::TypeBuilder<PreloadingModulesConstructor>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.PreloadingModulesConstructor")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<Engine::Asset>();
}
ENGINE_REFLECT_MEMBER(PreloadingModulesConstructor);

void PreloadingModulesManager::Reflect(Engine::TypeBuilder<PreloadingModulesManager>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.PreloadingModulesManager")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<Engine::Component>()
        .Field("_constructor", &PreloadingModulesManager::_constructor);
}
ENGINE_REFLECT_MEMBER(PreloadingModulesManager);

Engine::Routine PreloadingModulesManager::BeginLoad(PreloadingModulesConstructor* constructor) {
    // Checked before the object is created, so a null constructor leaves no stray object in the
    // scene. BeginLoad is a plain function, not a coroutine, so the caller gets the exception at
    // the call itself.
    if (!constructor) {
        throw Engine::ArgumentNullError("constructor");
    }
    auto* object = Engine::SceneObject::Create(constructor->Name() + POSTFIX_NAME);
    auto* manager = object->AddComponent<PreloadingModulesManager>();
    manager->_constructor = constructor;
    return manager->Load();
}

Engine::Routine PreloadingModulesManager::Load() {
    // The behaviour runs as a routine of its own on this component, and Load ends only when it
    // does.
    co_await Engine::Wait::RoutineEnd(StartRoutine(_constructor->LoadingBehavior(*this)));
}

PreloadingModule* PreloadingModulesManager::CreateModule(const PreloadingModule* moduleTemplate) {
    if (!moduleTemplate) {
        throw Engine::ArgumentNullError("moduleTemplate");
    }
    Engine::SceneObject* clone =
        Engine::Runtime::Current().Instantiate(moduleTemplate->GetSceneObject(), &GetSceneObject());
    // Looked up by the template's runtime type, so the clone of a PreloadingDelayModule is found
    // as that derived type.
    auto* module = dynamic_cast<PreloadingModule*>(clone->GetComponent(moduleTemplate->ComponentType()));
    RegisterModule(module);
    return module;
}

} // namespace Tavrin::SceneManagement::Runtime

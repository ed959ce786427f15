/*
 * Registers the scene handle and the assets that belong to it with reflection, and creates default
 * passages. Passages and properties add no fields of their own, because the link back to their
 * handle is registered once on their common base. The handle registers the lists that point the
 * other way, so the two directions are stored separately.
 */
#include "Framework/2_Modules/2_SceneManagement/Runtime/SceneHandles/SceneHandle.h"

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Runtime.h"

namespace Tavrin::SceneManagement::Runtime {

void SceneHandleMember::Reflect(Engine::TypeBuilder<SceneHandleMember>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.SceneHandleMember")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<Engine::Asset>()
        .Field("_handle", &SceneHandleMember::_handle);
}
ENGINE_REFLECT_MEMBER(SceneHandleMember);

void SceneHandlePassage::Reflect(Engine::TypeBuilder<SceneHandlePassage>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.SceneHandlePassage")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<SceneHandleMember>();
}
ENGINE_REFLECT_MEMBER(SceneHandlePassage);

void SceneHandleProperty::Reflect(Engine::TypeBuilder<SceneHandleProperty>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.SceneHandleProperty")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<SceneHandleMember>();
}
ENGINE_REFLECT_MEMBER(SceneHandleProperty);

// The field names are plain strings, so renaming a member does not rename its reflected field.
void SceneHandle::Reflect(Engine::TypeBuilder<SceneHandle>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.SceneHandle")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<Engine::Asset>()
        .Field("_guid", &SceneHandle::_guid)
        .Field("_buildPath", &SceneHandle::_buildPath)
        .Field("_buildHasRefernece", &SceneHandle::_buildHasRefernece)
        .Field("_passages", &SceneHandle::_passages)
        .Field("_properties", &SceneHandle::_properties)
        .Field("_environment", &SceneHandle::_environment);
}
ENGINE_REFLECT_MEMBER(SceneHandle);

// Sets only the link from the passage to the handle. The caller still has to add the passage to
// the handle's list through EditPassages.
SceneHandlePassage* SceneHandlePassage::CreateDefault(SceneHandle* handle) {
    auto* passage = Engine::Runtime::Current().Assets().Create<SceneHandlePassage>("Entry");
    passage->SetHandle(handle);
    return passage;
}

} // namespace Tavrin::SceneManagement::Runtime

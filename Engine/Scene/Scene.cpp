/*
 * Turns a scene handle into the runtime's data afresh on each call, so a handle whose scene is
 * gone reads as empty names, build index -1 and no roots.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

// Handle 0 means no scene and skips the lookup; without a runtime each handle reads as invalid.
SceneData* Scene::Data() const {
    auto* rt = Runtime::TryCurrent();
    return rt && m_handle != 0 ? rt->FindSceneData(m_handle) : nullptr;
}

bool Scene::IsValid() const {
    return Data() != nullptr;
}
bool Scene::IsLoaded() const {
    auto* d = Data();
    return d && d->loaded;
}
std::string Scene::Name() const {
    auto* d = Data();
    return d ? d->name : std::string();
}
std::string Scene::Path() const {
    auto* d = Data();
    return d ? d->path : std::string();
}
int Scene::BuildIndex() const {
    auto* d = Data();
    return d ? d->buildIndex : -1;
}
std::vector<SceneObject*> Scene::RootObjects() const {
    auto* d = Data();
    return d ? d->roots : std::vector<SceneObject*>{};
}
int Scene::RootCount() const {
    auto* d = Data();
    return d ? static_cast<int>(d->roots.size()) : 0;
}

} // namespace Engine

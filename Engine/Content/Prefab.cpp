/*
 * Frees the template hierarchy a Prefab owns and registers the engine's basic reflected types,
 * with bases that chain Prefab through Asset and Object down to Reflectable.
 */
#include "Engine/Content/Prefab.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

Prefab::~Prefab() {
    delete m_root;
}

void Prefab::SetRoot(SceneObject* root) {
    // The old hierarchy is deleted first, so root must not be the one already held; null just
    // leaves the prefab empty.
    delete m_root;
    m_root = root;
}

ENGINE_REFLECT(Prefab) {
    type.Name("Engine.Prefab").Module("Engine").Base<Asset>();
}
ENGINE_REFLECT(Asset) {
    type.Name("Engine.Asset").Module("Engine").Base<Object>();
}
ENGINE_REFLECT(Object) {
    type.Name("Engine.Object").Module("Engine").Base<Reflectable>();
}
ENGINE_REFLECT(Reflectable) {
    type.Name("Engine.Reflectable").Module("Engine");
}
ENGINE_REFLECT(Component) {
    type.Name("Engine.Component").Module("Engine").Base<Object>();
}
ENGINE_REFLECT(Transform) {
    type.Name("Engine.Transform").Module("Engine").Base<Component>();
}
ENGINE_REFLECT(SceneObject) {
    type.Name("Engine.SceneObject").Module("Engine").Base<Object>();
}

} // namespace Engine

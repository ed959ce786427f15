/*
 * Initialises a stored list of pool definitions one after another, so a failure partway leaves the
 * earlier ones already initialised.
 */
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObjectsContainer.h"

namespace Tavrin::Pooling::Runtime {

void PoolObjectsContainer::Reflect(Engine::TypeBuilder<PoolObjectsContainer>& type) {
    type.Name("Tavrin.Pooling.Runtime.PoolObjectsContainer")
        .Module("Tavrin.Pooling.Runtime")
        .Base<Engine::Asset>()
        .Field("_poolObjects", &PoolObjectsContainer::_poolObjects);
}
ENGINE_REFLECT_MEMBER(PoolObjectsContainer);

void PoolObjectsContainer::Init() {
    for (std::size_t i = 0; i < _poolObjects.size(); ++i) {
        // Each entry is checked just before its own Init: with a null at index 2, entries 0 and 1
        // have run when this throws.
        if (!_poolObjects[i]) {
            throw Engine::NullReferenceError(
                fmt::format("Pool object at index {0} of {1} is null! Check the container.", i, Name()));
        }
        _poolObjects[i]->Init();
    }
}

} // namespace Tavrin::Pooling::Runtime

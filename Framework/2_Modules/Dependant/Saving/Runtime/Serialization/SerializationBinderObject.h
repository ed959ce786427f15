#pragma once

#include "Engine/Core/Asset.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Serialization/SaveGraph.h"

namespace Tavrin::Saving::Runtime {

// A data asset that carries the type binder used when save files are read.
class SerializationBinderObject : public Engine::Asset {
public:
    virtual const ISavedTypeBinder& Binder() const = 0;
};

} // namespace Tavrin::Saving::Runtime

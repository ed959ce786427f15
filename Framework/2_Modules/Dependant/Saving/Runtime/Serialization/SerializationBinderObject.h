#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Serialization/NrbfTypeBinder.h"

namespace Tavrin::Saving::Runtime {

// A data asset that carries the type binder used when save files are read.
class SerializationBinderObject : public Engine::Asset {
public:
    virtual const Engine::Nrbf::TypeBinder& Binder() const = 0;
};

} // namespace Tavrin::Saving::Runtime

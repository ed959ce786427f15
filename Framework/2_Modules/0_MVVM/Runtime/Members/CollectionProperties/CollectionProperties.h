#pragma once

#include <cstdint>
#include <string>

#include "Engine/Rendering/Texture.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelCollectionProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"

namespace Tavrin::MVVM::Runtime {

// The concrete list members. Elements of a text list are always texts (no absent element).
class BoolCollectionProperty final : public DataModelCollectionProperty<bool> {};
class IntCollectionProperty final : public DataModelCollectionProperty<std::int32_t> {};
class StringCollectionProperty final : public DataModelCollectionProperty<std::string> {};
class ObjectCollectionProperty final : public DataModelCollectionProperty<Engine::Ref<Engine::Object>> {};
class SpriteCollectionProperty final : public DataModelCollectionProperty<Engine::Ref<Engine::Sprite>> {};

} // namespace Tavrin::MVVM::Runtime

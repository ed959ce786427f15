#pragma once

#include <type_traits>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace Tavrin::Pooling::Runtime {

namespace Detail {
// The clone of a component's object holds the matching component at the same place.
Engine::Component* CopyComponent(const Engine::Component& original, Engine::SceneObject* parent);
Engine::SceneObject* CopySceneObject(const Engine::SceneObject& original, Engine::SceneObject* parent);
// A new asset of the template's type with its field values, added to the running asset database.
Engine::Asset* CopyAsset(const Engine::Asset& original);
} // namespace Detail

// A copy of a pool template: scene objects and components are instantiated (under parent when
// given), data assets copied field by field through the type registry.
template <typename ObjectType>
ObjectType* CopyOfTemplate(ObjectType* original, Engine::SceneObject* parent) {
    if (!original) {
        throw Engine::ArgumentNullError("original", "The pool has no template to copy");
    }
    Engine::Object* made = nullptr;
    if (auto* component = dynamic_cast<Engine::Component*>(original)) {
        made = Detail::CopyComponent(*component, parent);
    } else if (auto* object = dynamic_cast<Engine::SceneObject*>(original)) {
        made = Detail::CopySceneObject(*object, parent);
    } else if (auto* asset = dynamic_cast<Engine::Asset*>(original)) {
        made = Detail::CopyAsset(*asset);
    } else {
        throw Engine::NotSupportedError("Objects of this kind cannot be copied");
    }
    return dynamic_cast<ObjectType*>(made);
}

} // namespace Tavrin::Pooling::Runtime

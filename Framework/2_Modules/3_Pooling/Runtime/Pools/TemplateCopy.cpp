/*
 * Makes the copies behind CopyOfTemplate, one function for each kind of template. Scene objects go
 * to the running runtime's Instantiate, a component is copied by way of its whole object, and an
 * asset is built anew from its type information.
 */
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/TemplateCopy.h"

#include <algorithm>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/Serializer.h"

namespace Tavrin::Pooling::Runtime::Detail {

Engine::SceneObject* CopySceneObject(const Engine::SceneObject& original, Engine::SceneObject* parent) {
    return Engine::Runtime::Current().Instantiate(original, parent);
}

Engine::Component* CopyComponent(const Engine::Component& original, Engine::SceneObject* parent) {
    const Engine::SceneObject& owner = original.Owner();
    const auto& components = owner.Components();
    // Compares addresses, so two components of one type on the same object stay distinct: a
    // template third in the list has index 2, and index 2 is read from the clone.
    auto it = std::find_if(components.begin(), components.end(),
                           [&](const auto& c) { return c.get() == &original; });
    if (it == components.end()) {
        throw Engine::InvalidOperationError("The template component is not on its object");
    }
    const auto index = static_cast<std::size_t>(it - components.begin());
    Engine::SceneObject* clone = CopySceneObject(owner, parent);
    const auto& copied = clone->Components();
    return index < copied.size() ? copied[index].get() : nullptr;
}

Engine::Asset* CopyAsset(const Engine::Asset& original) {
    const Engine::TypeInfo& type = original.Type();
    if (!type.CanCreate()) {
        throw Engine::NotSupportedError(fmt::format("{0} cannot be created", type.FullName()));
    }
    // Until the release below, this pointer owns the new object and frees it if the cast fails or
    // the copying throws.
    std::unique_ptr<Engine::Reflectable> made = type.Create();
    auto* asset = dynamic_cast<Engine::Asset*>(made.get());
    if (!asset) {
        throw Engine::InvalidCastError(fmt::format("{0} is not a data asset", type.FullName()));
    }
    Engine::CloneContext ctx;
    Engine::Detail::CopyFieldsOf(type, type.FromReflectable(made.get()),
                                 type.FromReflectable(const_cast<Engine::Asset*>(&original)), ctx);
    asset->SetName(original.Name() + "(Clone)");
    // Ownership moves to the asset pointer handed to the database; two owners would delete the
    // object twice.
    made.release();
    Engine::Runtime::Current().Assets().Add(std::unique_ptr<Engine::Asset>(asset));
    asset->OnAssetEnable();
    return asset;
}

} // namespace Tavrin::Pooling::Runtime::Detail

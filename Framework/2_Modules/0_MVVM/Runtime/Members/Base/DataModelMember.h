#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/Types/Runtime/GUIDField.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/Abstraction/IDataModelMember.h"

namespace Tavrin::MVVM::Runtime {

class DataModel;

// Base of every member asset of a data model. The member's GUID (not the asset's) is what binding
// and saved state match it by; clones of a model share it.
class DataModelMember : public Engine::Asset, public virtual IDataModelMember {
public:
    DataModelMember();

    const std::string& GUID() const final { return _guid.Value(); }
    std::int32_t GUIDHash() const final { return Core::Runtime::GUIDField::StringToHash(GUID()); }
    // The type of the member's value or payload (void for an event without one).
    virtual std::type_index GetGenericType() const = 0;
    // For a value or payload that references engine objects (Ref<U>), the registered type U; else null.
    virtual const Engine::TypeInfo* GenericObjectType() const { return nullptr; }

    // Whether a state object fits this member, so that a restore can refuse a bad record before
    // anything changes.
    virtual bool AcceptsState(const std::any& state) const;
    // The JSON form of a state object of this member, and back (invalid-cast error when the JSON
    // does not fit).
    virtual nlohmann::json StateToJson(const std::any& state) const;
    virtual std::any StateFromJson(const nlohmann::json& json) const;

    const Core::Runtime::GUIDField& GUIDValue() const { return _guid; }
    void SetGUIDValue(Core::Runtime::GUIDField guid) { _guid = std::move(guid); }
    DataModel* Model() const { return _model.Get(); }
    void SetModel(DataModel* model);

    static void Reflect(Engine::TypeBuilder<DataModelMember>& type);

private:
    Core::Runtime::GUIDField _guid;
    Engine::Ref<DataModel> _model;
};

} // namespace Tavrin::MVVM::Runtime

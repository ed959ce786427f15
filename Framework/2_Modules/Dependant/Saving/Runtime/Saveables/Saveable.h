#pragma once

#include <any>
#include <utility>

#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/SaveCast.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/SaveableBase.h"

namespace Tavrin::Saving::Runtime {

// A save whose file holds one SaveType value: a value the save format knows (a primitive, a text,
// an array or list of them, or a record type listed in SavedTypeNames).
template <typename SaveType>
class Saveable : public SaveableBase {
public:
    bool Load() override {
        Runtime::SaveSystem& system = RequireSaveSystem();
        if (system.SaveExists(ID())) {
            Deserialize(Take(system.LoadFile(ID())));
            SetLoadState(true);
        } else {
            LoadDefault();
            SetLoadState(false);
        }
        return SuccessfulyLoaded();
    }
    void Save() override { RequireSaveSystem().SaveFile(std::any(Serialize()), ID()); }

    std::any SerializeWithoutType() override { return std::any(Serialize()); }
    void DeserializeWithoutType(const std::any& file) override { Deserialize(Take(file)); }

    virtual SaveType Serialize() { return _file; }
    virtual void Deserialize(SaveType saveFileData) { _file = std::move(saveFileData); }

protected:
    SaveType& File() { return _file; }
    const SaveType& File() const { return _file; }

    /// The loaded value.
    SaveType _file{};

private:
    // The value as a SaveType; null passes as the type's empty value, another type is an error.
    static SaveType Take(const std::any& value) {
        if (!value.has_value()) {
            return SaveType{};
        }
        if (const auto* v = std::any_cast<SaveType>(&value)) {
            return *v;
        }
        ThrowInvalidCast(value.type(), typeid(SaveType));
    }
};

} // namespace Tavrin::Saving::Runtime

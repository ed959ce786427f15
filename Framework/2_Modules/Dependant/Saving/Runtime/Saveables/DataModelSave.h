#pragma once

#include <vector>

#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/AdaptableSave.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Tavrin::Saving::Runtime {

// A save of data models: one entry per model GUID holding the model's saved state.
class DataModelSave : public AdaptableSave {
public:
    // Every listed model takes its defaults.
    void LoadDefault() override { Deserialize({}); }
    std::vector<Entry> Serialize() override;
    // Restores the listed models (not the run-time ones) from the entries.
    void Deserialize(std::vector<Entry> entries) override;
    // Restores one model from the loaded entries, or gives it its defaults when they lack it.
    void LoadModel(MVVM::Runtime::DataModel* model);

    std::vector<MVVM::Runtime::DataModel*>& Models() { return _models; }
    /// Models that code adds at run time; saved after the listed ones.
    std::vector<MVVM::Runtime::DataModel*> RuntimeModels;

    static void Reflect(Engine::TypeBuilder<DataModelSave>& type);

private:
    void LoadModel(MVVM::Runtime::DataModel* model, std::vector<std::string>& problems);

    /// The saved models.
    std::vector<MVVM::Runtime::DataModel*> _models;
};

} // namespace Tavrin::Saving::Runtime

#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/IDataModelBindable.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"

namespace Tavrin::MVVM::Runtime {

// Attaches a model (the authored one or, when configured, its own clone) to the bindables below it.
class DataModelBinder : public Engine::Component {
public:
    ~DataModelBinder() override;

    DataModel* CurrentModel() const;
    // Rejects a model that does not descend from the definition; on a failed binding the previous
    // model stays bound, here and in the linked binders.
    void SetCurrentModel(DataModel* model);
    DataModel* ModelDefinition() const { return _modelDefinition; }
    const std::vector<Engine::Ref<DataModelBinder>>& LinkedBinders() const { return _linkedBinders; }
    void Refresh();
    // The bindables this binder controls, in hierarchy order (a nested binder owns what lies below it).
    const std::vector<IDataModelBindable*>& GetControlledBindables();

    Core::Runtime::MulticastEvent<DataModel*, DataModel*> ModelChanged;
    Core::Runtime::MulticastEvent<DataModel*, const std::vector<IDataModelBindable*>&> ModelBinded;

    void OnStart() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void OnDestroy() override;
    void OnParentChanged() override { Refresh(); }
    void OnChildrenChanged() override { Refresh(); }

    /// The authored model.
    DataModel* _modelDefinition = nullptr;
    /// Clone the definition at start instead of binding the shared model.
    bool _cloneDefinition = false;
    /// Binders that always get this binder's model.
    std::vector<Engine::Ref<DataModelBinder>> _linkedBinders;

private:
    void Bind();
    void Validate(DataModel* model, std::vector<const DataModelBinder*>& seen) const;

    Engine::Ref<DataModel> _currentModel;
    Engine::Ref<DataModel> _ownedClone;
    std::vector<IDataModelBindable*> _bindablesCache;
};

} // namespace Tavrin::MVVM::Runtime

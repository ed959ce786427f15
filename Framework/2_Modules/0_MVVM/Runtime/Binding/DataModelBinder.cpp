/*
 * Chooses the model for a part of the scene and binds it to the bindables there. OnStart takes the
 * definition or a clone of it and passes it to SetCurrentModel, which validates the whole chain of
 * linked binders, binds here, then switches the linked ones. A failure on the way puts the earlier
 * models back before the error is rethrown. Each bindable belongs to its nearest binder up the
 * hierarchy.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/DataModelBinder.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/BindingUtil.h"

namespace Tavrin::MVVM::Runtime {

DataModelBinder::~DataModelBinder() = default;

DataModel* DataModelBinder::CurrentModel() const {
    return Engine::Platform::IsPlaying() ? _currentModel.Get() : _modelDefinition;
}

void DataModelBinder::Validate(DataModel* model, std::vector<const DataModelBinder*>& seen) const {
    // Links may form a circle: if A links B and B links A, the second visit to A ends here.
    if (std::find(seen.begin(), seen.end(), this) != seen.end()) {
        return;
    }
    seen.push_back(this);
    // Checked before the same-model shortcut, so a binder without a definition never passes.
    if (!_modelDefinition) {
        throw Engine::Error("Model defenition not defined");
    }
    if (!model) {
        throw Engine::NullReferenceError();
    }
    // Without cloning, OnStart passes the definition itself, so ClonedFrom has to accept that
    // model too.
    if (!model->ClonedFrom(_modelDefinition)) {
        throw Engine::Error(fmt::format("{0} in not cloned from defenition model {1}", model->ToString(),
                                        _modelDefinition->ToString()));
    }
    for (const auto& linked : _linkedBinders) {
        if (const DataModelBinder* b = linked.Get(); b && b->_currentModel.Get() != model) {
            b->Validate(model, seen);
        }
    }
}

void DataModelBinder::SetCurrentModel(DataModel* model) {
    if (!_modelDefinition) {
        throw Engine::Error("Model defenition not defined");
    }
    // Setting the same model again neither rebinds nor raises ModelChanged. This also ends the
    // recursion when linked binders point back to one that has already switched.
    if (model == _currentModel.Get()) {
        return;
    }
    // Every binder of the chain must accept the model before anything changes.
    std::vector<const DataModelBinder*> seen;
    Validate(model, seen);

    DataModel* old = _currentModel.Get();
    // Must precede Bind, which reads the model from here, and the linked calls, which may come
    // back to this binder.
    _currentModel.Reset(model);
    struct Undo {
        DataModelBinder* binder;
        DataModel* model;
    };
    std::vector<Undo> done;
    auto restore = [&] {
        // Undone in reverse order, with this binder last.
        for (auto it = done.rbegin(); it != done.rend(); ++it) {
            it->binder->_currentModel.Reset(it->model);
            Engine::Runtime::Guard([&] { it->binder->Bind(); });
        }
        _currentModel.Reset(old);
        if (old && Engine::Platform::IsPlaying()) {
            Engine::Runtime::Guard([&] { Bind(); });
        }
    };
    try {
        if (Engine::Platform::IsPlaying()) {
            Bind();
        }
        for (const auto& linked : _linkedBinders) {
            DataModelBinder* b = linked.Get();
            if (!b || b->_currentModel.Get() == model) {
                continue;
            }
            DataModel* linkedOld = b->_currentModel.Get();
            b->SetCurrentModel(model);
            // Recorded only after success, since a linked binder that throws has already restored
            // itself. With links B and C, a failure in C leaves just B to undo here.
            done.push_back({b, linkedOld});
        }
    } catch (...) {
        restore();
        throw;
    }
    ModelChanged.Raise(old, model);
}

const std::vector<IDataModelBindable*>& DataModelBinder::GetControlledBindables() {
    // The returned reference is to this cache, so the next call replaces the contents a caller is
    // still holding.
    _bindablesCache.clear();
    Owner().VisitHierarchy(
        [&](Engine::SceneObject* o) {
            for (auto& c : o->Components()) {
                if (auto* b = dynamic_cast<IDataModelBindable*>(c.get())) {
                    _bindablesCache.push_back(b);
                }
            }
        },
        false);
    // Walking from the back keeps erasing from shifting entries not yet checked. A bindable below
    // a nested binder finds that one first and is removed here.
    for (std::size_t i = _bindablesCache.size(); i-- > 0;) {
        auto* component = dynamic_cast<Engine::Component*>(_bindablesCache[i]);
        if (!component || component->Owner().GetComponentInParent<DataModelBinder>(true) != this) {
            _bindablesCache.erase(_bindablesCache.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return _bindablesCache;
}

void DataModelBinder::Refresh() {
    for (IDataModelBindable* b : GetControlledBindables()) {
        b->SetBinder(this);
    }
}

void DataModelBinder::Bind() {
    DataModel* model = _currentModel.Get();
    const auto& bindables = GetControlledBindables();
    for (IDataModelBindable* b : bindables) {
        // The order matters to bindables such as TextApplicator: it unsubscribes before its
        // references are bound to the new model, then subscribes and sends values afterwards.
        b->BeforeModelBinded();
        model->Bind(BindingUtil::GetAllReferences(*b));
        b->AfterModelBinded();
    }
    ModelBinded.Raise(model, bindables);
}

void DataModelBinder::OnStart() {
    DataModel* model = _modelDefinition;
    if (_cloneDefinition) {
        // Checked here because Clone is called before SetCurrentModel can make its own check.
        if (!_modelDefinition) {
            throw Engine::NullReferenceError();
        }
        model = _modelDefinition->Clone();
        // Stored before the model is set, so OnDestroy can free the clone even if binding throws.
        _ownedClone.Reset(model);
    }
    SetCurrentModel(model);
}

void DataModelBinder::OnDestroy() {
    // The clone is this binder's: free it with the binder.
    if (DataModel* clone = _ownedClone.Get()) {
        // Both references are cleared before the clone is freed. A model supplied from outside
        // through SetCurrentModel is not freed here.
        _ownedClone.Reset();
        if (_currentModel.Get() == clone) {
            _currentModel.Reset();
        }
        clone->FreeClone();
    }
    Refresh();
}

ENGINE_REFLECT(DataModelBinder) {
    type.Name("Tavrin.MVVM.Runtime.DataModelBinder")
        .Module("Tavrin.MVVM.Runtime")
        .Base<Engine::Component>()
        .ExecutionOrder(-100)
        .DisallowMultiple()
        .Field("_modelDefinition", &DataModelBinder::_modelDefinition)
        .Alias("_modelDefenition")
        .Field("_cloneDefinition", &DataModelBinder::_cloneDefinition)
        .Alias("_cloneDefenition")
        .Field("_linkedBinders", &DataModelBinder::_linkedBinders);
}

} // namespace Tavrin::MVVM::Runtime

#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <utility>

namespace Engine {
class Object;
}

namespace Tavrin::MVVM::Runtime {

class DataModel;

// Restricts a reference field in the editor to the members of the model that a named member of
// the field's holder returns.
class ModelConstraintAttribute {
public:
    explicit ModelConstraintAttribute(std::string dataModelPath) : _dataModelPath(std::move(dataModelPath)) {}

    // The model named by the attribute on the holder: a model getter registered for its class or a
    // base class, else a registered field of that name holding a model. Nothing of that name is a
    // not-supported error.
    static DataModel* GetModel(const ModelConstraintAttribute& attr, const Engine::Object& targetObject);

    // Makes a method (or a property's getter) of C visible to GetModel under a name.
    template <typename C>
    static void RegisterModelGetter(const std::string& name, DataModel* (C::*getter)() const) {
        AddGetter(typeid(C), name, [getter](const Engine::Object& holder) {
            return (dynamic_cast<const C&>(holder).*getter)();
        });
    }

    /// The name of the holder's member that gives the model.
    std::string _dataModelPath;

private:
    using Getter = std::function<DataModel*(const Engine::Object&)>;
    static void AddGetter(std::type_index type, const std::string& name, Getter getter);
};

} // namespace Tavrin::MVVM::Runtime

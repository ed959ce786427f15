#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Events/SceneEvent.h"

namespace Tavrin::Components::Runtime {

template <typename T>
class GroupBase;

// One member of a group: it opens and closes through its group when it has one, else by itself.
template <typename T>
class GroupItemBase : public Engine::Component {
public:
    using Items = std::vector<Engine::Ref<T>>;

    // The group hands itself over when it is created.
    virtual T* Init(GroupBase<T>* group) {
        _group.Reset(group);
        _onOpen.Subscribe(this, [this] { onOpened.Raise(); });
        _onClose.Subscribe(this, [this] { onClosed.Raise(); });
        return static_cast<T*>(this);
    }
    // What the group calls, with all of its items; true when the state changed.
    virtual bool Close(const Items& otherItems) = 0;
    virtual bool Open(const Items& otherItems) = 0;

    // Through the group when there is one.
    void Open();
    void Close();

    GroupBase<T>* Group() const { return _group.Get(); }

    // Raised after the scene events of the same meaning.
    Core::Runtime::MulticastEvent<> onOpened;
    Core::Runtime::MulticastEvent<> onClosed;

    static void Reflect(Engine::TypeBuilder<GroupItemBase<T>>& type, const std::string& fullName) {
        type.Name(fullName)
            .Module("Tavrin.Components.Runtime")
            .template Base<Engine::Component>()
            .template Requires<Engine::RectTransform>()
            .Field("_onOpen", &GroupItemBase<T>::_onOpen)
            .Field("_onClose", &GroupItemBase<T>::_onClose);
    }

protected:
    virtual bool Open_Internal() = 0;
    virtual bool Close_Internal() = 0;

    SceneEvent _onOpen;
    SceneEvent _onClose;
    Engine::Ref<GroupBase<T>> _group;
};

} // namespace Tavrin::Components::Runtime

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Runtime/UI/Rules/HideMode.h"

namespace Engine {
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::UI {

// A rule made of elements: their hide states add up by the modifier to one result, which the
// processors apply (each with its own inversion) only when it changed. Others follow the result
// through onUpdateHideState.
class HideIfConstructor : public Engine::Component {
public:
    // One condition of the rule; it asks for an update when what it watches changes.
    class HideIfElement : public Engine::Reflectable {
    public:
        virtual void Subscribe() = 0;
        virtual void Unsubscribe() = 0;
        virtual bool HideState() = 0;

        Tavrin::Core::Runtime::MulticastEvent<> onUpdateRequest;

    protected:
        void OnUpdateRequest() { onUpdateRequest.Raise(); }
    };
    class HideIfBool;
    class HideIfValue;

    // What applies the result to one target.
    class Processor : public Engine::Reflectable {
    public:
        void HideProcess(bool isHide) { OnHideProcess(isHide != _invert); }
        virtual void OnHideProcess(bool isHide) = 0;

        bool _invert = false;
    };
    class SceneObjectProcessor;
    class CanvasGroupProcessor;
    class MenuProcessor;
    class InteractableProcessor;

    HideIfConstructor();
    ~HideIfConstructor() override;

    static void Reflect(Engine::TypeBuilder<HideIfConstructor>& type);

    void OnEnable() override;
    void OnDisable() override;

    // Fails with a switch error for a modifier outside the three.
    bool IsHide() const;
    void UpdateState();
    // The last result applied; none before the first.
    std::optional<bool> LastHide;
    // Raised with each result applied, before any processor's inversion.
    Tavrin::Core::Runtime::MulticastEvent<bool> onUpdateHideState;

    // Authoring from code.
    void SetModifier(ProcessorModifier modifier) { _processorModifier = modifier; }
    std::vector<std::unique_ptr<HideIfElement>>& Elements() { return _elements; }
    std::vector<std::unique_ptr<Processor>>& Processors() { return _processors; }

private:
    std::vector<std::unique_ptr<HideIfElement>> _elements;
    ProcessorModifier _processorModifier = ProcessorModifier::All;
    std::vector<std::unique_ptr<Processor>> _processors;
    // The elements subscribed at the last enable, so that a disable ends exactly those.
    std::vector<HideIfElement*> m_subscribed;
};

} // namespace Game::Scripts::Runtime::UI

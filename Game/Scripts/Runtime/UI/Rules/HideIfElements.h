/*
 * Defines two conditions for the rule, one on a bool and one on an int comparison. Subscribe and
 * Unsubscribe govern only the change requests; HideState reads the current values whenever it is
 * called, subscribed or not.
 */
#pragma once

#include "Engine/Core/ScopedConnection.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"
#include "Game/Scripts/Runtime/UI/Rules/HideIfConstructor.h"

namespace Game::Scripts::Runtime::UI {

// Hides while a bool value is true (false with invert).
class HideIfConstructor::HideIfBool final : public HideIfConstructor::HideIfElement {
public:
    static void Reflect(Engine::TypeBuilder<HideIfBool>& type);

    void Subscribe() override;
    void Unsubscribe() override { m_changed.Disconnect(); }
    // The inequality flips the value when the flag is set: true with true gives false.
    bool HideState() override { return _value.Value() != _invert; }

    Tavrin::MVVM::Runtime::Property<bool> _value;
    bool _invert = false;

private:
    Engine::ScopedConnection m_changed;
};

// Hides while the int value compares true with the target (a constant or a property).
class HideIfConstructor::HideIfValue final : public HideIfConstructor::HideIfElement {
public:
    static void Reflect(Engine::TypeBuilder<HideIfValue>& type);

    void Subscribe() override;
    void Unsubscribe() override { m_changed.Clear(); }
    // The value is the left operand and the target the right one; the inversion applies to the
    // outcome, not to the operation.
    bool HideState() override { return Compare(_operation, _value.Value(), _targetValue.Value()) != _invert; }

    CompareOperation _operation = CompareOperation::LowerEquals;
    Tavrin::MVVM::Runtime::ValueProvider<int> _targetValue;
    Tavrin::MVVM::Runtime::Property<int> _value;
    bool _invert = false;

private:
    // Holds one connection for the value and, in property mode, a second for the target.
    Engine::ScopedConnections m_changed;
};

} // namespace Game::Scripts::Runtime::UI

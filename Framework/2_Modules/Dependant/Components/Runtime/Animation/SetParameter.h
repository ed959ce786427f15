#pragma once

#include <cstdint>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::Components::Runtime {

// Sets one animator parameter when the state it is attached to is entered, left or moved.
class SetParameter : public Engine::StateBehaviour {
public:
    enum class SetContext : std::int32_t { None = 0, OnStateEnter = 2, OnStateExit = 4, OnStateMove = 8 };

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override;

    void Configure(SetContext context, Engine::AnimatorParameterType type, std::string name);
    void SetValues(float floatValue, int intValue, bool boolValue, bool resetTrigger);

    static void Reflect(Engine::TypeBuilder<SetParameter>& type);

private:
    void Apply(Engine::Animator& animator, SetContext context);

    SetContext _setContext = SetContext::None;
    Engine::AnimatorParameterType _parameterType = Engine::AnimatorParameterType::Bool;
    std::string _parameterName;
    float _floatValue = 0;
    int _intValue = 0;
    bool _boolValue = false;
    bool _resetTrigger = false;
    // Hashed on first use: a behaviour is built before its fields are read.
    int _paramHash = 0;
    bool _hashed = false;
};

} // namespace Tavrin::Components::Runtime

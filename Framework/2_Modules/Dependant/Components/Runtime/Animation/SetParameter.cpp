/*
 * Writes a configured value into an animator parameter when a state callback fires. The three
 * callbacks only name their own event to Apply, which checks it against the _setContext mask,
 * resolves the parameter name to a hash once and then picks the setter by parameter type. The
 * settings come from reflected fields or from Configure and SetValues; with the default context
 * None, no event passes the mask.
 */
#include "Framework/2_Modules/Dependant/Components/Runtime/Animation/SetParameter.h"

namespace Tavrin::Components::Runtime {

ENGINE_REFLECT(SetParameter::SetContext) {
    type.Name("Tavrin.Components.Runtime.SetParameter.SetContext")
        .Module("Tavrin.Components.Runtime")
        .Flags()
        .Value("None", SetParameter::SetContext::None)
        .Value("OnStateEnter", SetParameter::SetContext::OnStateEnter)
        .Value("OnStateExit", SetParameter::SetContext::OnStateExit)
        .Value("OnStateMove", SetParameter::SetContext::OnStateMove);
}

void SetParameter::Reflect(Engine::TypeBuilder<SetParameter>& type) {
    type.Name("Tavrin.Components.Runtime.SetParameter")
        .Module("Tavrin.Components.Runtime")
        .Base<Engine::StateBehaviour>()
        .Field("_setContext", &SetParameter::_setContext)
        .Field("_parameterType", &SetParameter::_parameterType)
        .Field("_parameterName", &SetParameter::_parameterName)
        .Field("_floatValue", &SetParameter::_floatValue)
        .Field("_intValue", &SetParameter::_intValue)
        .Field("_boolValue", &SetParameter::_boolValue)
        .Field("_resetTrigger", &SetParameter::_resetTrigger);
}
ENGINE_REFLECT_MEMBER(SetParameter);

void SetParameter::Configure(SetContext context, Engine::AnimatorParameterType type, std::string name) {
    _setContext = context;
    _parameterType = type;
    _parameterName = std::move(name);
    // The cached hash belongs to the former name; without this reset Apply would go on writing to
    // the old parameter.
    _hashed = false;
}

void SetParameter::SetValues(float floatValue, int intValue, bool boolValue, bool resetTrigger) {
    _floatValue = floatValue;
    _intValue = intValue;
    _boolValue = boolValue;
    _resetTrigger = resetTrigger;
}

void SetParameter::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Apply(animator, SetContext::OnStateEnter);
}

void SetParameter::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Apply(animator, SetContext::OnStateExit);
}

void SetParameter::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Apply(animator, SetContext::OnStateMove);
}

void SetParameter::Apply(Engine::Animator& animator, SetContext context) {
    // The context is a bit mask, so one behaviour can serve several events: OnStateEnter (2) with
    // OnStateExit (4) is stored as 6; 6 & 4 is 4 and passes, 6 & 8 for a move is 0 and returns.
    if ((static_cast<std::int32_t>(_setContext) & static_cast<std::int32_t>(context)) == 0) {
        return;
    }
    if (!_hashed) {
        _paramHash = Engine::Animator::StringToHash(_parameterName);
        _hashed = true;
    }
    switch (_parameterType) {
    case Engine::AnimatorParameterType::Float:
        animator.SetFloat(_paramHash, _floatValue);
        break;
    case Engine::AnimatorParameterType::Int:
        animator.SetInteger(_paramHash, _intValue);
        break;
    case Engine::AnimatorParameterType::Bool:
        animator.SetBool(_paramHash, _boolValue);
        break;
    case Engine::AnimatorParameterType::Trigger:
        // A trigger carries no value, so _resetTrigger chooses between clearing and setting it;
        // the other types never read that flag.
        if (_resetTrigger) {
            animator.ResetTrigger(_paramHash);
        } else {
            animator.SetTrigger(_paramHash);
        }
        break;
    }
}

} // namespace Tavrin::Components::Runtime

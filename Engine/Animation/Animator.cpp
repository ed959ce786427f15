/*
 * Plays a controller's state machines, one per layer, and writes the blended clip poses to the
 * transforms below the animator. Rebuild() turns the controller's definition into the animator's
 * own parameters, layer states and behaviour copies, and m_built remembers which definition they
 * came from, so that Play() and Step() can rebuild when it changes. For each layer Step() advances
 * time, fires clip events, finishes or starts transitions and calls the state behaviours; Pose()
 * then samples the result. Parameters are the input side: the setters change them, and transition
 * conditions and state speeds read them. Human bones are looked up separately through the avatar
 * and cached until Rebind().
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/AnimatorSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

ENGINE_REFLECT(AnimatorCullingMode) {
    type.Name("Engine.AnimatorCullingMode")
        .Value("AlwaysAnimate", AnimatorCullingMode::AlwaysAnimate)
        .Value("CullUpdateTransforms", AnimatorCullingMode::CullUpdateTransforms)
        .Value("CullCompletely", AnimatorCullingMode::CullCompletely);
}
ENGINE_REFLECT(AnimatorUpdateMode) {
    type.Name("Engine.AnimatorUpdateMode")
        .Value("Normal", AnimatorUpdateMode::Normal)
        .Value("AnimatePhysics", AnimatorUpdateMode::AnimatePhysics)
        .Value("UnscaledTime", AnimatorUpdateMode::UnscaledTime);
}
ENGINE_REFLECT(AvatarBone) {
    type.Name("Engine.AvatarBone").Field("bone", &AvatarBone::bone).Field("path", &AvatarBone::path);
}

void Avatar::Reflect(TypeBuilder<Avatar>& type) {
    type.Name("Engine.Avatar").Module("Engine").Base<Asset>().Field("bones", &Avatar::m_bones);
}
ENGINE_REFLECT_MEMBER(Avatar);

void Avatar::SetBone(HumanBone bone, std::string path) {
    // A bone set again gets its path replaced, so this adds no second entry for it.
    for (AvatarBone& b : m_bones) {
        if (b.bone == bone) {
            b.path = std::move(path);
            return;
        }
    }
    m_bones.push_back({bone, std::move(path)});
}

void Animator::Reflect(TypeBuilder<Animator>& type) {
    type.Name("Engine.Animator")
        .Module("Engine")
        .Base<Component>()
        .Field("controller", &Animator::m_controller)
        .Field("avatar", &Animator::m_avatar)
        .Field("applyRootMotion", &Animator::m_applyRootMotion)
        .Field("cullingMode", &Animator::m_cullingMode)
        .Field("updateMode", &Animator::m_updateMode)
        .Field("speed", &Animator::m_speed);
}
ENGINE_REFLECT_MEMBER(Animator);

void Animator::OnEnable() {
    Runtime::Current().System<AnimatorSystem>().Register(this);
    // A controller set while disabled has already been built by SetController(), and anything
    // played since then is kept.
    if (!m_built) {
        Rebuild();
    }
}

void Animator::OnDisable() {
    Runtime::Current().System<AnimatorSystem>().Unregister(this);
    // Like a fresh start when switched on again.
    m_built = nullptr;
}

void Animator::SetController(RuntimeAnimatorController* controller) {
    m_controller = controller;
    Rebuild();
}

void Animator::SetAvatar(Avatar* a) {
    m_avatar = a;
    Rebind();
}

// Starts over from the definition: parameters return to their defaults and layers to their start
// states. States that were playing get no OnStateExit.
void Animator::Rebuild() {
    m_built = m_controller ? m_controller->Definition() : nullptr;
    m_params.clear();
    m_layers.clear();
    if (!m_built) {
        return;
    }
    for (const AnimatorParameter& p : m_built->Parameters()) {
        m_params.push_back({AnimatorHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    const auto& layers = m_built->Layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const AnimatorLayer& def = layers[i];
        LayerState l;
        // The base layer has full weight whatever its definition says; there is nothing below it
        // to blend with.
        l.weight = i == 0 ? 1.0f : def.defaultWeight;
        for (const AnimatorState& s : def.states) {
            // The animator runs its own copies, so what a behaviour stores in itself during play
            // stays out of the definition.
            std::vector<std::shared_ptr<StateBehaviour>> copies;
            for (const auto& b : s.behaviours) {
                std::shared_ptr<StateBehaviour> copy;
                CloneContext ctx;
                Runtime::Guard([&] { Serializer<std::shared_ptr<StateBehaviour>>::Copy(copy, b, ctx); });
                if (copy) {
                    copies.push_back(std::move(copy));
                }
            }
            // Pushed even when empty, since Enter(), Exit() and Step() index this list by state.
            l.behaviours.push_back(std::move(copies));
        }
        // The first state is the start unless another bears the default name. A layer without
        // states gets -1, which Step() and Pose() skip.
        int start = def.states.empty() ? -1 : 0;
        for (std::size_t s = 0; s < def.states.size(); ++s) {
            if (!def.defaultState.empty() && def.states[s].name == def.defaultState) {
                start = static_cast<int>(s);
            }
        }
        // Only chosen here. Step() calls Enter() once it finds the state not yet entered, so
        // OnStateEnter does not run during a rebuild.
        l.current.state = start;
        m_layers.push_back(std::move(l));
    }
}

Animator::Param* Animator::FindParam(int hash) {
    for (Param& p : m_params) {
        if (p.hash == hash) {
            return &p;
        }
    }
    return nullptr;
}

const Animator::Param* Animator::FindParam(int hash) const {
    return const_cast<Animator*>(this)->FindParam(hash);
}

void Animator::WarnMissing(int hash) const {
    // Each hash is reported once per animator, or a setter called every frame would flood the log.
    if (std::find(m_warned.begin(), m_warned.end(), hash) != m_warned.end()) {
        return;
    }
    m_warned.push_back(hash);
    Log::Warning(fmt::format("Animator on {0}: no parameter with hash {1}", Owner().Name(), hash));
}

bool Animator::HasParameter(int hash) const {
    return FindParam(hash) != nullptr;
}

void Animator::SetFloat(int hash, float v) {
    // A parameter of another type is treated like a missing one: nothing is converted or stored,
    // and the warning is the same.
    if (Param* p = FindParam(hash); p && p->type == AnimatorParameterType::Float) {
        p->f = v;
    } else {
        WarnMissing(hash);
    }
}
float Animator::GetFloat(int hash) const {
    const Param* p = FindParam(hash);
    // Getters give 0 or false for a missing or differently typed parameter, without a warning.
    return p && p->type == AnimatorParameterType::Float ? p->f : 0.0f;
}
void Animator::SetInteger(int hash, int v) {
    if (Param* p = FindParam(hash); p && p->type == AnimatorParameterType::Int) {
        p->i = v;
    } else {
        WarnMissing(hash);
    }
}
int Animator::GetInteger(int hash) const {
    const Param* p = FindParam(hash);
    return p && p->type == AnimatorParameterType::Int ? p->i : 0;
}
void Animator::SetBool(int hash, bool v) {
    // Triggers share the b field with bools, so they can be set and read as bools too.
    if (Param* p = FindParam(hash);
        p && (p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger)) {
        p->b = v;
    } else {
        WarnMissing(hash);
    }
}
bool Animator::GetBool(int hash) const {
    const Param* p = FindParam(hash);
    return p && (p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger) ? p->b
                                                                                                      : false;
}
void Animator::SetTrigger(int hash) {
    if (Param* p = FindParam(hash); p && p->type == AnimatorParameterType::Trigger) {
        p->b = true;
    } else {
        WarnMissing(hash);
    }
}
void Animator::ResetTrigger(int hash) {
    if (Param* p = FindParam(hash); p && p->type == AnimatorParameterType::Trigger) {
        p->b = false;
    } else {
        WarnMissing(hash);
    }
}

const AnimatorLayer* Animator::LayerDef(int layer) const {
    // The sign is tested before the cast, as -1 would otherwise turn into a huge index.
    if (!m_built || layer < 0 || static_cast<std::size_t>(layer) >= m_built->Layers().size()) {
        return nullptr;
    }
    return &m_built->Layers()[static_cast<std::size_t>(layer)];
}

const AnimatorState* Animator::StateDef(int layer, int state) const {
    const AnimatorLayer* l = LayerDef(layer);
    if (!l || state < 0 || static_cast<std::size_t>(state) >= l->states.size()) {
        return nullptr;
    }
    return &l->states[static_cast<std::size_t>(state)];
}

// States are matched by the hash of their name, and the first match wins. The result is an index
// into the layer's states, or -1 for an unknown layer or state.
int Animator::FindState(int layer, int hash) const {
    const AnimatorLayer* l = LayerDef(layer);
    if (!l) {
        return -1;
    }
    for (std::size_t i = 0; i < l->states.size(); ++i) {
        if (AnimatorHash(l->states[i].name) == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AnimationClip* Animator::ClipOf(int layer, int state) const {
    const AnimatorState* s = StateDef(layer, state);
    if (!s || !s->clip) {
        return nullptr;
    }
    // The controller has the last word on which clip plays for a state, so playback code should
    // ask here and not read the state's clip directly.
    return m_controller ? m_controller->Resolve(s->clip) : s->clip;
}

float Animator::StateSpeed(int layer, int state) const {
    const AnimatorState* s = StateDef(layer, state);
    if (!s) {
        return 0;
    }
    float speed = s->speed;
    if (!s->speedParameter.empty()) {
        // The parameter scales the state's own speed: 2 with a parameter of 0.5 plays at 1. A
        // missing parameter reads as 0 and holds the state still.
        speed *= GetFloat(AnimatorHash(s->speedParameter));
    }
    return speed;
}

// Takes a snapshot of one playing state. The normalized time is not wrapped, so its whole part
// counts finished loops: 5 seconds into a 2 second clip is 2.5. A state index outside the layer
// gives a default info.
AnimatorStateInfo Animator::Info(int layer, const Playing& p) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateDef(layer, p.state);
    if (!s) {
        return info;
    }
    info.shortNameHash = AnimatorHash(s->name);
    info.tagHash = AnimatorHash(s->tag);
    AnimationClip* clip = ClipOf(layer, p.state);
    info.length = clip ? clip->Length() : 0.0f;
    info.loop = clip && clip->IsLooping();
    info.speed = StateSpeed(layer, p.state);
    // A state without motion counts one second per loop.
    info.normalizedTime = p.time / (info.length > 0 ? info.length : 1.0f);
    return info;
}

int Animator::GetLayerIndex(std::string_view name) const {
    if (!m_built) {
        return -1;
    }
    const auto& layers = m_built->Layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? m_layers[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Layer 0 is refused, which keeps the base layer at the full weight given by Rebuild().
    if (layer > 0 && layer < LayerCount()) {
        m_layers[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
    }
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return {};
    }
    return Info(layer, m_layers[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (!IsInTransition(layer)) {
        return {};
    }
    return Info(layer, m_layers[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && m_layers[static_cast<std::size_t>(layer)].transitioning;
}

void Animator::Enter(int layer, Playing& p) {
    // Marked before the callbacks run. Exit() relies on the mark, so a state gets OnStateExit only
    // after it was entered.
    p.entered = true;
    LayerState& l = m_layers[static_cast<std::size_t>(layer)];
    if (p.state < 0 || static_cast<std::size_t>(p.state) >= l.behaviours.size()) {
        return;
    }
    // A copy of the list holds its own shared references, so the behaviours live through the loop
    // even if a callback rebuilds the animator.
    auto behaviours = l.behaviours[static_cast<std::size_t>(p.state)];
    const AnimatorStateInfo info = Info(layer, p);
    for (auto& b : behaviours) {
        Runtime::Guard([&] { b->OnStateEnter(*this, info, layer); });
    }
}

void Animator::Exit(int layer, Playing& p) {
    LayerState& l = m_layers[static_cast<std::size_t>(layer)];
    // A start state that was replaced before its first Step() was never entered and so leaves
    // without a callback.
    if (!p.entered || p.state < 0 || static_cast<std::size_t>(p.state) >= l.behaviours.size()) {
        return;
    }
    auto behaviours = l.behaviours[static_cast<std::size_t>(p.state)];
    const AnimatorStateInfo info = Info(layer, p);
    for (auto& b : behaviours) {
        Runtime::Guard([&] { b->OnStateExit(*this, info, layer); });
    }
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    return Play(AnimatorHash(state), layer, normalizedTime);
}

bool Animator::Play(int stateHash, int layer, float normalizedTime) {
    // The state is looked up in m_built, so a changed definition has to be taken over first. This
    // also lets Play() work before the animator is enabled.
    if (m_built != (m_controller ? m_controller->Definition() : nullptr)) {
        Rebuild();
    }
    const int state = FindState(layer, stateHash);
    if (state < 0) {
        return false;
    }
    LayerState& l = m_layers[static_cast<std::size_t>(layer)];
    // Both ends of a running transition were entered, so both are exited: the destination here,
    // the current state below.
    if (l.transitioning) {
        Exit(layer, l.next);
        l.transitioning = false;
        l.next = {};
    }
    Exit(layer, l.current);
    AnimationClip* clip = ClipOf(layer, state);
    const float length = clip && clip->Length() > 0 ? clip->Length() : 1.0f;
    // Normalized time becomes seconds here: 0.5 in a 2 second clip starts at 1. Without a usable
    // length it counts as seconds directly.
    l.current = {state, normalizedTime * length, false, nullptr};
    Enter(layer, l.current);
    // Shows the new state at once; otherwise the old pose would stay until the next Step().
    Pose();
    return true;
}

bool Animator::CrossFade(std::string_view state, float seconds, int layer) {
    const int s = FindState(layer, AnimatorHash(state));
    if (s < 0 || layer < 0 || layer >= LayerCount()) {
        return false;
    }
    // Time starts at the beginning of the state. With seconds at 0 or below this is an immediate
    // switch.
    StartTransition(layer, s, seconds, 0);
    return true;
}

// All conditions must hold, so an empty list is true. A missing parameter fails the whole list, as
// does a mode that does not fit the parameter's type, such as Equals on a float.
bool Animator::ConditionsHold(const std::vector<AnimatorCondition>& conditions) const {
    for (const AnimatorCondition& c : conditions) {
        const Param* p = FindParam(AnimatorHash(c.parameter));
        if (!p) {
            return false;
        }
        bool ok = false;
        switch (p->type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            ok = c.mode == ConditionMode::If ? p->b : (c.mode == ConditionMode::IfNot ? !p->b : false);
            break;
        case AnimatorParameterType::Float:
            ok = c.mode == ConditionMode::Greater
                     ? p->f > c.threshold
                     : (c.mode == ConditionMode::Less ? p->f < c.threshold : false);
            break;
        case AnimatorParameterType::Int: {
            // The threshold is stored as a float and loses its fraction here, so Greater with 2.7
            // compares against 2 and already holds at 3.
            const int t = static_cast<int>(c.threshold);
            switch (c.mode) {
            case ConditionMode::Greater:
                ok = p->i > t;
                break;
            case ConditionMode::Less:
                ok = p->i < t;
                break;
            case ConditionMode::Equals:
                ok = p->i == t;
                break;
            case ConditionMode::NotEqual:
                ok = p->i != t;
                break;
            default:
                ok = false;
            }
            break;
        }
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Lowers the triggers a taken transition used, so that one SetTrigger() does not set off a second
// transition. Bools keep their value.
void Animator::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
    for (const AnimatorCondition& c : conditions) {
        if (Param* p = FindParam(AnimatorHash(c.parameter)); p && p->type == AnimatorParameterType::Trigger) {
            p->b = false;
        }
    }
}

void Animator::StartTransition(int layer, int state, float duration, float normalizedStart) {
    LayerState& l = m_layers[static_cast<std::size_t>(layer)];
    AnimationClip* clip = ClipOf(layer, state);
    const float length = clip && clip->Length() > 0 ? clip->Length() : 1.0f;
    Playing target{state, normalizedStart * length, false, nullptr};
    if (l.transitioning) {
        // A new transition cuts the running one short at its destination.
        Exit(layer, l.current);
        l.current = l.next;
        l.transitioning = false;
    }
    // Without a duration there is nothing to blend: the old state exits before the new one enters,
    // and next stays unused.
    if (duration <= 0) {
        Exit(layer, l.current);
        l.current = target;
        Enter(layer, l.current);
        return;
    }
    l.next = target;
    l.transitioning = true;
    l.transitionTime = 0;
    l.transitionDuration = duration;
    // The destination is entered when the fade begins, while the current state is exited only when
    // it ends, so both are active in between.
    Enter(layer, l.next);
}

void Animator::CheckTransitions(int layer) {
    const AnimatorLayer* def = LayerDef(layer);
    LayerState& l = m_layers[static_cast<std::size_t>(layer)];
    // A running transition is not interrupted from here; Play() and CrossFade() can still do so.
    if (!def || l.transitioning || l.current.state < 0) {
        return;
    }
    const float normalized = Info(layer, l.current).normalizedTime;
    auto tryTake = [&](const AnimatorTransition& t, bool fromAny) {
        const int dest = FindState(layer, AnimatorHash(t.destination));
        // The ban on restarting the current state concerns any-state transitions only; a state's
        // own transition may lead back to itself.
        if (dest < 0 || (fromAny && dest == l.current.state && !t.canTransitionToSelf)) {
            return false;
        }
        if (!t.hasExitTime && t.conditions.empty()) {
            return false; // would fire every frame
        }
        // Compared with the unwrapped time, so an exit time of 0.75 stays reached in later loops,
        // and 1.5 means halfway through the second one.
        if (t.hasExitTime && normalized < t.exitTime) {
            return false;
        }
        if (!ConditionsHold(t.conditions)) {
            return false;
        }
        // Consumed only once the transition is certain, so a failed check leaves the trigger up
        // for a later step. It comes before StartTransition(), whose callbacks may raise the
        // trigger again.
        ConsumeTriggers(t.conditions);
        StartTransition(layer, dest, t.duration, 0);
        return true;
    };
    // Any-state transitions go first and win over the state's own. Within each list the first that
    // can be taken ends the search, so order is priority.
    for (const AnimatorTransition& t : def->anyStateTransitions) {
        if (tryTake(t, true)) {
            return;
        }
    }
    const AnimatorState* s = StateDef(layer, l.current.state);
    for (const AnimatorTransition& t : s->transitions) {
        if (tryTake(t, false)) {
            return;
        }
    }
}

// Fires the events between two unwrapped playback times, in clip order. Time running backwards
// fires nothing.
void Animator::FireEvents(AnimationClip* clip, float from, float to) {
    if (!clip || clip->Events().empty() || to < from) {
        return;
    }
    const float length = clip->Length();
    if (length <= 0) {
        return;
    }
    auto fire = [&](const AnimationEvent& e) {
        bool handled = false;
        for (auto& c : Owner().Components()) {
            if (!c->IsActiveAndEnabled() || c->IsDestroyPending()) {
                continue;
            }
            if (auto* l = dynamic_cast<IAnimationEventListener*>(c.get())) {
                // The call stands before the || so that each listener gets the event, even after
                // another has handled it.
                Runtime::Guard([&] { handled = l->OnAnimationEvent(e) || handled; });
            }
        }
        if (!handled) {
            Log::Warning(fmt::format("Animation event \"{0}\" of clip \"{1}\" has no listener on {2}",
                                     e.functionName, clip->Name(), Owner().Name()));
        }
    };
    // The window leaves out its start and includes its end, so an event exactly on a step boundary
    // fires once and not in both steps. Time 0 is the exception, as no earlier window could end on
    // it.
    auto inWindow = [&](float at) { return (at > from || (from == 0 && at == 0)) && at <= to; };
    if (!clip->IsLooping()) {
        for (const AnimationEvent& e : clip->Events()) {
            if (e.time <= length && inWindow(e.time)) {
                fire(e);
            }
        }
        return;
    }
    // Each loop touched by the step is visited. With a length of 2 and a step from 1.5 to 4.5,
    // loops 0 to 2 are checked, and an event at 0.5 fires at 2.5 and 4.5.
    const long first = static_cast<long>(std::floor(from / length));
    const long last = static_cast<long>(std::floor(to / length));
    // The cap bounds the work when a long step meets a very short clip.
    for (long loop = first; loop <= last && loop - first < 1000; ++loop) {
        for (const AnimationEvent& e : clip->Events()) {
            if (e.time < length && inWindow(static_cast<float>(loop) * length + e.time)) {
                fire(e);
            }
        }
    }
}

void Animator::Advance(int layer, Playing& p, float seconds) {
    const float delta = seconds * StateSpeed(layer, p.state);
    const float from = p.time;
    // Time keeps growing past the clip's length, which FireEvents() and normalized times need;
    // Pose() does the wrapping. A negative speed stops at 0.
    p.time = std::max(0.0f, p.time + delta);
    FireEvents(ClipOf(layer, p.state), from, p.time);
}

void Animator::Step(float seconds) {
    // Comparing definitions notices a swap made inside the controller, without a call to
    // SetController().
    if (m_built != (m_controller ? m_controller->Definition() : nullptr) || (m_built && m_layers.empty())) {
        Rebuild();
    }
    if (!m_built) {
        return;
    }
    seconds *= m_speed;
    // Behaviours and event listeners run inside the loop and may destroy this animator, so alive
    // is tested before each layer and before the final pose.
    Ref<Animator> alive(this);
    for (int i = 0; i < LayerCount() && alive; ++i) {
        LayerState* l = &m_layers[static_cast<std::size_t>(i)];
        if (l->current.state < 0) {
            continue;
        }
        if (!l->current.entered) {
            Enter(i, l->current);
        }
        Advance(i, l->current, seconds);
        if (l->transitioning) {
            Advance(i, l->next, seconds);
            // The fade follows the animator's speed but not that of either state, so a state held
            // still can still be faded out.
            l->transitionTime += seconds;
            if (l->transitionTime >= l->transitionDuration) {
                Exit(i, l->current);
                // The destination keeps its time and its entered mark, so it plays on without a
                // second OnStateEnter. The bindings are not moved along; SamplePose() sees the
                // other clip and binds again.
                l->current = l->next;
                l->next = {};
                l->transitioning = false;
            }
        }
        CheckTransitions(i);
        l = &m_layers[static_cast<std::size_t>(i)];
        // Runs after CheckTransitions(), so a state entered in this step also gets its first
        // update in it. During a transition both states are updated, the current one first.
        for (Playing* p : {&l->current, l->transitioning ? &l->next : nullptr}) {
            if (!p || p->state < 0) {
                continue;
            }
            auto behaviours = l->behaviours[static_cast<std::size_t>(p->state)];
            const AnimatorStateInfo info = Info(i, *p);
            for (auto& b : behaviours) {
                Runtime::Guard([&] {
                    b->OnStateUpdate(*this, info, i);
                    b->OnStateMove(*this, info, i);
                });
            }
        }
    }
    if (alive) {
        Pose();
    }
}

// Writes the present state of all layers to the transforms without advancing time, which is why
// Play() and Rebind() can call it too. Layers are applied in order, each over what the lower ones
// wrote.
void Animator::Pose() {
    Transform& root = GetTransform();
    for (int i = 0; i < LayerCount(); ++i) {
        LayerState& l = m_layers[static_cast<std::size_t>(i)];
        if (l.current.state < 0 || l.weight <= 0) {
            continue;
        }
        auto clipTime = [&](int state, float time) {
            AnimationClip* clip = ClipOf(i, state);
            const float length = clip ? clip->Length() : 0.0f;
            if (!clip || length <= 0) {
                return 0.0f;
            }
            // A looping clip wraps, so 5 seconds in a 2 second clip samples at 1; others hold
            // their last frame.
            return clip->IsLooping() ? std::fmod(time, length) : std::min(time, length);
        };
        PoseMap pose;
        if (AnimationClip* clip = ClipOf(i, l.current.state)) {
            clip->SamplePose(root, clipTime(l.current.state, l.current.time), pose, l.currentBinding);
        }
        if (l.transitioning) {
            PoseMap next;
            if (AnimationClip* clip = ClipOf(i, l.next.state)) {
                clip->SamplePose(root, clipTime(l.next.state, l.next.time), next, l.nextBinding);
            }
            // The share of the destination: 0.1 seconds into a 0.25 second fade gives 0.4.
            const float w = l.transitionDuration > 0
                                ? std::clamp(l.transitionTime / l.transitionDuration, 0.0f, 1.0f)
                                : 1.0f;
            for (auto& [t, b] : next) {
                auto it = pose.find(t);
                // A transform that only the destination drives has no entry in the current pose,
                // so its present local values stand in as the start of the blend.
                LocalPose a = it != pose.end()
                                  ? it->second
                                  : LocalPose{t->LocalPosition(), t->LocalRotation(), t->LocalScale()};
                pose[t] = {glm::mix(a.position, b.position, w), glm::slerp(a.rotation, b.rotation, w),
                           glm::mix(a.scale, b.scale, w)};
            }
        }
        const float weight = i == 0 ? 1.0f : l.weight;
        for (auto& [t, p] : pose) {
            LocalPose out = p;
            // Blends from what is on the transform now, including the lower layers' result: 1 from
            // below and 3 here at weight 0.5 give 2.
            if (weight < 1) {
                out = {glm::mix(t->LocalPosition(), p.position, weight),
                       glm::slerp(t->LocalRotation(), p.rotation, weight),
                       glm::mix(t->LocalScale(), p.scale, weight)};
            }
            if (t->LocalPosition() != out.position) {
                t->SetLocalPosition(out.position);
            }
            if (t->LocalRotation() != out.rotation) {
                t->SetLocalRotation(out.rotation);
            }
            if (t->LocalScale() != out.scale) {
                t->SetLocalScale(out.scale);
            }
        }
    }
}

Transform* Animator::GetBoneTransform(HumanBone bone) {
    const int id = static_cast<int>(bone);
    if (!IsValidHumanBone(id)) {
        return nullptr;
    }
    const auto i = static_cast<std::size_t>(id);
    // The lookup is marked done before it runs, so a bone without a path or transform is not
    // searched for again until Rebind().
    if (!m_boneResolved[i]) {
        m_boneResolved[i] = true;
        if (m_avatar) {
            for (const AvatarBone& b : m_avatar->Bones()) {
                if (b.bone == bone) {
                    // An empty path means the animator's own transform, as it does for clip
                    // curves.
                    m_bones[i].Reset(b.path.empty() ? &GetTransform() : GetTransform().Find(b.path));
                }
            }
        }
    }
    return m_bones[i].Get();
}

void Animator::SetBoneTransform(HumanBone bone, Transform* t) {
    const int id = static_cast<int>(bone);
    if (!IsValidHumanBone(id)) {
        return;
    }
    m_bones[static_cast<std::size_t>(id)].Reset(t);
    // Marking it resolved keeps the avatar lookup from replacing the transform given here.
    m_boneResolved[static_cast<std::size_t>(id)] = true;
}

bool Animator::IsHuman() const {
    if (m_avatar && m_avatar->IsHuman()) {
        return true;
    }
    // Bones assigned directly are enough to count as human, even without an avatar.
    return std::any_of(m_bones.begin(), m_bones.end(),
                       [](const Ref<Transform>& r) { return r.WasAssigned(); });
}

void Animator::Rebind() {
    // Forgets bones set by hand as well as those found through the avatar. SetAvatar() needs this,
    // as cached bones would otherwise still follow the old avatar's paths.
    m_bones = {};
    m_boneResolved = {};
    Pose();
}

} // namespace Engine

#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

template <typename T>
class TypeBuilder;

// A constraint that moves bones after the animation; its weight blends from the animated pose (0)
// to the constrained one (1), scaled by its rig's weight.
class RigConstraint : public Component {
public:
    static void Reflect(TypeBuilder<RigConstraint>& type);
    float Weight() const { return m_weight; }
    void SetWeight(float w) { m_weight = w < 0 ? 0 : (w > 1 ? 1 : w); }
    // Applies with the given overall weight (already multiplied by the rig's).
    virtual void Solve(float weight) = 0;

protected:
    float m_weight = 1;
};

// Puts a chain's tip (a hand, a foot) on a target by bending the middle joint toward a hint.
class TwoBoneIKConstraint : public RigConstraint {
public:
    static void Reflect(TypeBuilder<TwoBoneIKConstraint>& type);
    void SetBones(Transform* root, Transform* mid, Transform* tip) {
        m_root.Reset(root);
        m_mid.Reset(mid);
        m_tip.Reset(tip);
    }
    Transform* Target() const { return m_target.Get(); }
    void SetTarget(Transform* t) { m_target.Reset(t); }
    void SetHint(Transform* t) { m_hint.Reset(t); }
    // Also turns the tip to the target's rotation.
    void SetMatchRotation(bool on) { m_matchRotation = on; }
    void Solve(float weight) override;

private:
    Ref<Transform> m_root, m_mid, m_tip, m_target, m_hint;
    bool m_matchRotation = true;
};

// Turns an object's forward axis toward the weighted average of source points.
class AimConstraint : public RigConstraint {
public:
    static void Reflect(TypeBuilder<AimConstraint>& type);
    struct Source {
        Ref<Transform> transform;
        float weight = 1;
    };
    void SetConstrained(Transform* t) { m_constrained.Reset(t); }
    std::vector<Source>& Sources() { return m_sources; }
    void Solve(float weight) override;

private:
    Ref<Transform> m_constrained;
    std::vector<Source> m_sources;
};

// Moves an object to the weighted average pose of its sources (a bone that follows another rig).
class MultiParentConstraint : public RigConstraint {
public:
    static void Reflect(TypeBuilder<MultiParentConstraint>& type);
    struct Source {
        Ref<Transform> transform;
        float weight = 1;
    };
    Transform* Constrained() const { return m_constrained.Get(); }
    void SetConstrained(Transform* t) { m_constrained.Reset(t); }
    std::vector<Source>& Sources() { return m_sources; }
    void Solve(float weight) override;

private:
    Ref<Transform> m_constrained;
    std::vector<Source> m_sources;
};

// A group of constraints (those on its object and below) sharing one weight.
class Rig : public Component {
public:
    static void Reflect(TypeBuilder<Rig>& type);
    float Weight() const { return m_weight; }
    void SetWeight(float w) { m_weight = w < 0 ? 0 : (w > 1 ? 1 : w); }
    void Evaluate();

private:
    float m_weight = 1;
};

// Runs its rigs, in order, after the animators each frame.
class RigBuilder : public Component {
public:
    static void Reflect(TypeBuilder<RigBuilder>& type);
    struct Layer {
        Ref<Rig> rig;
        bool active = true;
    };
    std::vector<Layer>& Layers() { return m_layers; }
    void AddRig(Rig* rig) { m_layers.push_back({Ref<Rig>(rig), true}); }
    void Evaluate();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Layer> m_layers;
};

} // namespace Engine

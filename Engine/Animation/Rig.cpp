/*
 * Adjusts the animated pose by moving transforms with weighted constraints. A RigBuilder registers
 * with the AnimatorSystem while enabled; its Evaluate walks the layers in order, each Rig passes
 * its weight times the constraint's to Solve, and Solve writes straight to the transforms. Nothing
 * is buffered in between, so a later constraint reads the pose that earlier ones left and the
 * order of layers matters.
 */
#include "Engine/Animation/Rig.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/AnimatorSystem.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

void RigConstraint::Reflect(TypeBuilder<RigConstraint>& type) {
    type.Name("Engine.RigConstraint")
        .Module("Engine")
        .Base<Component>()
        .Field("weight", &RigConstraint::m_weight);
}
ENGINE_REFLECT_MEMBER(RigConstraint);

void TwoBoneIKConstraint::Reflect(TypeBuilder<TwoBoneIKConstraint>& type) {
    type.Name("Engine.TwoBoneIKConstraint")
        .Module("Engine")
        .Base<RigConstraint>()
        .Field("root", &TwoBoneIKConstraint::m_root)
        .Field("mid", &TwoBoneIKConstraint::m_mid)
        .Field("tip", &TwoBoneIKConstraint::m_tip)
        .Field("target", &TwoBoneIKConstraint::m_target)
        .Field("hint", &TwoBoneIKConstraint::m_hint)
        .Field("matchRotation", &TwoBoneIKConstraint::m_matchRotation);
}
ENGINE_REFLECT_MEMBER(TwoBoneIKConstraint);

ENGINE_REFLECT(AimConstraint::Source) {
    type.Name("Engine.AimConstraint.Source")
        .Field("transform", &AimConstraint::Source::transform)
        .Field("weight", &AimConstraint::Source::weight);
}
void AimConstraint::Reflect(TypeBuilder<AimConstraint>& type) {
    type.Name("Engine.AimConstraint")
        .Module("Engine")
        .Base<RigConstraint>()
        .Field("constrained", &AimConstraint::m_constrained)
        .Field("sources", &AimConstraint::m_sources);
}
ENGINE_REFLECT_MEMBER(AimConstraint);

ENGINE_REFLECT(MultiParentConstraint::Source) {
    type.Name("Engine.MultiParentConstraint.Source")
        .Field("transform", &MultiParentConstraint::Source::transform)
        .Field("weight", &MultiParentConstraint::Source::weight);
}
void MultiParentConstraint::Reflect(TypeBuilder<MultiParentConstraint>& type) {
    type.Name("Engine.MultiParentConstraint")
        .Module("Engine")
        .Base<RigConstraint>()
        .Field("constrained", &MultiParentConstraint::m_constrained)
        .Field("sources", &MultiParentConstraint::m_sources);
}
ENGINE_REFLECT_MEMBER(MultiParentConstraint);

void Rig::Reflect(TypeBuilder<Rig>& type) {
    type.Name("Engine.Rig").Module("Engine").Base<Component>().Field("weight", &Rig::m_weight);
}
ENGINE_REFLECT_MEMBER(Rig);

ENGINE_REFLECT(RigBuilder::Layer) {
    type.Name("Engine.RigBuilder.Layer")
        .Field("rig", &RigBuilder::Layer::rig)
        .Field("active", &RigBuilder::Layer::active);
}
void RigBuilder::Reflect(TypeBuilder<RigBuilder>& type) {
    type.Name("Engine.RigBuilder").Module("Engine").Base<Component>().Field("layers", &RigBuilder::m_layers);
}
ENGINE_REFLECT_MEMBER(RigBuilder);

namespace {
// Rotation taking direction a to direction b.
Quaternion FromTo(Vector3 a, Vector3 b) {
    // Lengths are divided out because glm::rotation expects unit vectors. Below 1e-6 a vector has
    // no usable direction, so the answer is no turn rather than a division by nearly zero.
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) {
        return IdentityRotation();
    }
    return glm::rotation(a / la, b / lb);
}
} // namespace

void TwoBoneIKConstraint::Solve(float weight) {
    Transform *root = m_root.Get(), *mid = m_mid.Get(), *tip = m_tip.Get(), *target = m_target.Get();
    if (!root || !mid || !tip || !target || weight <= 0) {
        return;
    }
    const Vector3 a = root->Position();
    const Vector3 b = mid->Position();
    const Vector3 c = tip->Position();
    // The weight blends the goal, not the angles: at 0.5 the chain reaches for the point midway
    // between the animated tip and the target.
    const Vector3 t = glm::mix(c, target->Position(), weight);
    const float upper = glm::length(b - a);
    const float lower = glm::length(c - b);
    if (upper < 1e-6f || lower < 1e-6f) {
        return;
    }
    // Two bones can only span distances between the difference and the sum of their lengths. Bones
    // of 2 and 1 hold the reach to 1.0001 to 2.9999, so a target 5 away leaves the chain almost
    // straight, pointing at it.
    const float reach =
        std::clamp(glm::length(t - a), std::abs(upper - lower) + 1e-4f, upper + lower - 1e-4f);
    // Bend at the middle joint so that the chain spans the reach (law of cosines).
    auto angle = [](float x, float y, float z) {
        // x and y are the bones and z the span facing the joint: 1, 1 and 1.414 give 90 degrees.
        // Rounding can push the quotient just past 1, where acos yields NaN; hence the clamp.
        return std::acos(std::clamp((x * x + y * y - z * z) / (2 * x * y), -1.0f, 1.0f));
    };
    const float current = angle(upper, lower, glm::length(c - a));
    const float wanted = angle(upper, lower, reach);
    // Normal of the plane the chain already bends in. A positive turn about it folds the joint
    // further, so going from 120 degrees to 90 takes +30.
    Vector3 axis = glm::cross(b - a, c - b);
    if (Transform* hint = m_hint.Get()) {
        axis = glm::cross(c - a, hint->Position() - a);
    }
    // A straight chain has no bend plane, and normalizing its zero cross product would give NaN.
    // World Z then supplies an axis across the upper bone, unless that bone runs along Z itself
    // and X is taken.
    if (glm::length(axis) < 1e-6f) {
        axis = glm::cross(b - a, Vector3(0, 0, 1));
        if (glm::length(axis) < 1e-6f) {
            axis = Vector3(1, 0, 0);
        }
    }
    axis = glm::normalize(axis);
    const Quaternion bend = glm::angleAxis(current - wanted, axis);
    mid->SetRotation(bend * mid->Rotation());
    // Then swing the whole chain so the tip lies on the target.
    const Vector3 tipNow = tip->Position();
    // The tip was read again because the bend moved it. The bend has set its distance from the
    // root, so rotating the root is all that remains.
    root->SetRotation(FromTo(tipNow - a, t - a) * root->Rotation());
    if (m_matchRotation) {
        // Comes last, since turning the root and mid also turns a tip below them.
        tip->SetRotation(glm::slerp(tip->Rotation(), target->Rotation(), weight));
    }
}

void MultiParentConstraint::Solve(float weight) {
    Transform* t = m_constrained.Get();
    if (!t || weight <= 0) {
        return;
    }
    Vector3 position(0);
    Quaternion rotation = t->Rotation();
    float total = 0;
    for (const Source& s : m_sources) {
        Transform* source = s.transform.Get();
        if (!source || s.weight <= 0) {
            continue;
        }
        total += s.weight;
        position += source->Position() * s.weight;
        // Running average: each source pulls by its share of the weight so far. Weights 1, 1 and 2
        // give factors 1, 1/2 and 1/2; the first is 1, so the object's own rotation drops out.
        rotation = glm::slerp(rotation, source->Rotation(), s.weight / total);
    }
    if (total <= 0) {
        return;
    }
    t->SetPositionAndRotation(glm::mix(t->Position(), position / total, weight),
                              glm::slerp(t->Rotation(), rotation, weight));
}

void AimConstraint::Solve(float weight) {
    Transform* t = m_constrained.Get();
    if (!t || weight <= 0) {
        return;
    }
    Vector3 point{0};
    float total = 0;
    for (const Source& s : m_sources) {
        if (Transform* src = s.transform.Get(); src && s.weight > 0) {
            point += src->Position() * s.weight;
            total += s.weight;
        }
    }
    if (total <= 0) {
        return;
    }
    point /= total;
    const Vector3 dir = point - t->Position();
    if (glm::length(dir) < 1e-6f) {
        return;
    }
    // Shortest turn from the present forward axis, put on top of the current rotation; roll is not
    // steered.
    const Quaternion aimed = FromTo(t->Forward(), dir) * t->Rotation();
    t->SetRotation(glm::slerp(t->Rotation(), aimed, weight));
}

void Rig::Evaluate() {
    if (!IsActiveAndEnabled() || m_weight <= 0) {
        return;
    }
    for (RigConstraint* c : GetComponentsInChildren<RigConstraint>()) {
        // Weights multiply: a rig at 0.5 with a constraint at 0.5 solves at 0.25.
        if (c->Enabled()) {
            c->Solve(m_weight * c->Weight());
        }
    }
}

void RigBuilder::Evaluate() {
    for (Layer& l : m_layers) {
        if (Rig* rig = l.rig.Get(); rig && l.active) {
            rig->Evaluate();
        }
    }
}

void RigBuilder::OnEnable() {
    Runtime::Current().System<AnimatorSystem>().Register(this);
}
void RigBuilder::OnDisable() {
    Runtime::Current().System<AnimatorSystem>().Unregister(this);
}

} // namespace Engine

/*
 * Drives registered animators and rigs from two engine callbacks. Each pass walks a copy of its
 * list and looks every pointer up in the live list before using it, so registering or
 * unregistering during a pass is allowed; whatever joins the list being walked waits for the next
 * pass.
 */
#include "Engine/Animation/AnimatorSystem.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Core/Time.h"

namespace Engine {

// Registering twice keeps one entry, so an animator is not stepped twice per pass.
void AnimatorSystem::Register(Animator* a) {
    if (std::find(m_animators.begin(), m_animators.end(), a) == m_animators.end()) {
        m_animators.push_back(a);
    }
}
void AnimatorSystem::Unregister(Animator* a) {
    std::erase(m_animators, a);
}
void AnimatorSystem::Register(RigBuilder* r) {
    if (std::find(m_rigs.begin(), m_rigs.end(), r) == m_rigs.end()) {
        m_rigs.push_back(r);
    }
}
void AnimatorSystem::Unregister(RigBuilder* r) {
    std::erase(m_rigs, r);
}

void AnimatorSystem::OnPhysicsStep() {
    auto animators = m_animators;
    for (Animator* a : animators) {
        if (std::find(m_animators.begin(), m_animators.end(), a) != m_animators.end() &&
            a->UpdateMode() == AnimatorUpdateMode::AnimatePhysics) {
            a->Step(Time::FixedDelta());
        }
    }
}

void AnimatorSystem::OnAfterUpdate() {
    auto animators = m_animators;
    for (Animator* a : animators) {
        if (std::find(m_animators.begin(), m_animators.end(), a) == m_animators.end()) {
            continue; // switched off by an earlier one's callbacks
        }
        switch (a->UpdateMode()) {
        case AnimatorUpdateMode::Normal:
            a->Step(Time::Delta());
            break;
        case AnimatorUpdateMode::UnscaledTime:
            a->Step(Time::UnscaledDelta());
            break;
        case AnimatorUpdateMode::AnimatePhysics:
            break;
        }
    }
    // Copied only now, after the animators have stepped, so a rig registered by their callbacks is
    // still evaluated this frame.
    auto rigs = m_rigs;
    for (RigBuilder* r : rigs) {
        if (std::find(m_rigs.begin(), m_rigs.end(), r) != m_rigs.end()) {
            r->Evaluate();
        }
    }
}

} // namespace Engine

/*
 * Samples keyframed curves into local poses below a root transform and registers the clip types
 * for reflection. SampleOnto() collects a pose through SamplePose() and writes it to the
 * transforms, while a caller that blends takes the PoseMap itself. Curve paths are resolved by
 * Bind() into a ClipBinding, which later samples reuse as long as clip, root, hierarchy version
 * and curve count still match.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>
#include <map>
#include <optional>

#include "Engine/Scene/HierarchyVersion.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

ENGINE_REFLECT(ClipProperty) {
    type.Name("Engine.ClipProperty")
        .Value("PositionX", ClipProperty::PositionX)
        .Value("PositionY", ClipProperty::PositionY)
        .Value("PositionZ", ClipProperty::PositionZ)
        .Value("EulerX", ClipProperty::EulerX)
        .Value("EulerY", ClipProperty::EulerY)
        .Value("EulerZ", ClipProperty::EulerZ)
        .Value("ScaleX", ClipProperty::ScaleX)
        .Value("ScaleY", ClipProperty::ScaleY)
        .Value("ScaleZ", ClipProperty::ScaleZ);
}
ENGINE_REFLECT(ClipCurve) {
    type.Name("Engine.ClipCurve")
        .Field("path", &ClipCurve::path)
        .Field("property", &ClipCurve::property)
        .Field("curve", &ClipCurve::curve);
}
ENGINE_REFLECT(AnimationEvent) {
    type.Name("Engine.AnimationEvent")
        .Field("time", &AnimationEvent::time)
        .Field("functionName", &AnimationEvent::functionName)
        .Field("floatParameter", &AnimationEvent::floatParameter)
        .Field("intParameter", &AnimationEvent::intParameter)
        .Field("stringParameter", &AnimationEvent::stringParameter);
}

void AnimationClip::Reflect(TypeBuilder<AnimationClip>& type) {
    type.Name("Engine.AnimationClip")
        .Module("Engine")
        .Base<Asset>()
        .Field("length", &AnimationClip::m_length)
        .Field("loop", &AnimationClip::m_loop)
        .Field("frameRate", &AnimationClip::m_frameRate)
        .Field("curves", &AnimationClip::m_curves)
        .Field("events", &AnimationClip::m_events);
}
ENGINE_REFLECT_MEMBER(AnimationClip);

float AnimationClip::Length() const {
    // Without a positive authored length the keys decide: curves ending at 1.5 and 2.0 give 2.0.
    // With no keys either, the result is 0, which callers must handle before dividing by it.
    if (m_length > 0) {
        return m_length;
    }
    float last = 0;
    for (const ClipCurve& c : m_curves) {
        if (c.curve.Length() > 0) {
            last = std::max(last, c.curve.Keys().back().time);
        }
    }
    return last;
}

void AnimationClip::SetCurve(const std::string& path, ClipProperty property, AnimationCurve curve) {
    // Replacing a curve keeps count and order, so the slots of existing bindings stay right.
    // Appending changes the count, which makes the next sample bind again.
    for (ClipCurve& c : m_curves) {
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    }
    m_curves.push_back({path, property, std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent e) {
    m_events.push_back(std::move(e));
    SortEvents();
}

void AnimationClip::SortEvents() {
    // Stable, so events that share a time keep their relative order.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void AnimationClip::SampleOnto(Transform& root, float time) const {
    PoseMap pose;
    SamplePose(root, time, pose);
    for (auto& [t, p] : pose) {
        // The setters run only for values that differ.
        if (t->LocalPosition() != p.position) {
            t->SetLocalPosition(p.position);
        }
        if (t->LocalRotation() != p.rotation) {
            t->SetLocalRotation(p.rotation);
        }
        if (t->LocalScale() != p.scale) {
            t->SetLocalScale(p.scale);
        }
    }
}

void AnimationClip::SamplePose(Transform& root, float time, PoseMap& out) const {
    // A fresh binding has a null clip, so this overload resolves the paths on each call.
    ClipBinding binding;
    SamplePose(root, time, out, binding);
}

void AnimationClip::Bind(Transform& root, ClipBinding& b) const {
    b.clip = this;
    b.root = &root;
    b.hierarchy = HierarchyVersion();
    b.curveCount = m_curves.size();
    b.targets.clear();
    b.slots.clear();
    for (const ClipCurve& c : m_curves) {
        Transform* t = c.path.empty() ? &root : root.Find(c.path);
        int slot = -1;
        if (t) {
            const auto it = std::find(b.targets.begin(), b.targets.end(), t);
            // For a transform not met before, find() gives end(), so slot is the index that
            // push_back is about to fill. Two curves on "a" and one on a missing path give slots
            // 0, 0, -1 and a single target.
            slot = static_cast<int>(it - b.targets.begin());
            if (it == b.targets.end()) {
                b.targets.push_back(t);
            }
        }
        // Pushed for missing paths too, because SamplePose() indexes slots by curve.
        b.slots.push_back(slot);
    }
    b.channels.resize(b.targets.size());
}

void AnimationClip::SamplePose(Transform& root, float time, PoseMap& out, ClipBinding& b) const {
    if (b.clip != this || b.root != &root || b.hierarchy != HierarchyVersion() ||
        b.curveCount != m_curves.size()) {
        Bind(root, b);
    }
    // The channels outlive a rebind, so a value from an earlier layout would otherwise pass for a
    // keyed one.
    for (ClipBinding::Channels& ch : b.channels) {
        ch = {};
    }
    for (std::size_t k = 0; k < m_curves.size(); ++k) {
        const int slot = b.slots[k];
        if (slot < 0) {
            continue;
        }
        const ClipCurve& c = m_curves[k];
        const float v = c.curve.Evaluate(time);
        ClipBinding::Channels& ch = b.channels[static_cast<std::size_t>(slot)];
        // Relies on the order of ClipProperty: position is 0 to 2, Euler 3 to 5, scale 6 to 8.
        // EulerY is 4 and lands in e[1].
        const int i = static_cast<int>(c.property);
        if (i < 3) {
            ch.p[i] = v;
        } else if (i < 6) {
            ch.e[i - 3] = v;
        } else {
            ch.s[i - 6] = v;
        }
    }
    for (std::size_t k = 0; k < b.targets.size(); ++k) {
        Transform* t = b.targets[k];
        const ClipBinding::Channels& ch = b.channels[k];
        // A transform already in the pose keeps its values there, so one clip can be sampled over
        // another.
        auto [it, added] =
            out.try_emplace(t, LocalPose{t->LocalPosition(), t->LocalRotation(), t->LocalScale()});
        LocalPose& pose = it->second;
        for (int i = 0; i < 3; ++i) {
            if (ch.p[i]) {
                pose.position[i] = *ch.p[i];
            }
            if (ch.s[i]) {
                pose.scale[i] = *ch.s[i];
            }
        }
        // Keyed angles replace single components, so a curve on EulerY alone keeps the other two
        // angles. With no Euler curve the quaternion skips the conversion and stays exact.
        if (ch.e[0] || ch.e[1] || ch.e[2]) {
            Vector3 e = ToEulerDegrees(pose.rotation);
            for (int i = 0; i < 3; ++i) {
                if (ch.e[i]) {
                    e[i] = *ch.e[i];
                }
            }
            pose.rotation = EulerDegrees(e);
        }
    }
}

} // namespace Engine

#pragma once

#include <limits>
#include <vector>

#include "Engine/Reflection/Serializer.h"

namespace Engine {

// One key of a curve: its value at a time and the slopes on either side (value per time unit).
// An infinite tangent makes the curve hold the left key's value up to the next key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    Keyframe() = default;
    Keyframe(float t, float v, float in = 0, float out = 0)
        : time(t), value(v), inTangent(in), outTangent(out) {}
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// What a curve gives outside its keys.
enum class WrapMode {
    Clamp,    // the first or last key's value
    Loop,     // repeats the key range
    PingPong, // repeats it forwards and backwards
};

// How keys given without tangents in content get them.
enum class TangentMode {
    Flat,   // zero slopes
    Linear, // straight lines between keys
    Smooth, // slopes through the neighbours (flat at the ends)
};

// A keyframed function of time with cubic Hermite segments between keys.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line between two points, continued flat outside.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // S-shaped curve with flat ends between two points.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // A single value over the range.
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return m_keys; }
    std::size_t Length() const { return m_keys.size(); }
    const Keyframe& operator[](std::size_t i) const { return m_keys.at(i); }
    // Replaces every key (sorted by time).
    void SetKeys(std::vector<Keyframe> keys);
    // Inserts a key and returns its index; -1 when a key already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value);
    // Replaces the key at index with key (which may move it); returns its new index.
    int MoveKey(std::size_t index, Keyframe key);
    void RemoveKey(std::size_t index);
    void ClearKeys() { m_keys.clear(); }
    // Recomputes the tangents of one key from its neighbours.
    void SmoothTangents(std::size_t index);
    void ApplyTangentMode(TangentMode mode);

    WrapMode PreWrapMode() const { return m_preWrap; }
    WrapMode PostWrapMode() const { return m_postWrap; }
    void SetPreWrapMode(WrapMode m) { m_preWrap = m; }
    void SetPostWrapMode(WrapMode m) { m_postWrap = m; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    void Sort();
    float EvaluateInside(float time) const;

    std::vector<Keyframe> m_keys;
    WrapMode m_preWrap = WrapMode::Clamp;
    WrapMode m_postWrap = WrapMode::Clamp;
};

// Content form of a curve:
//   {"keys": [[t, v], [t, v, in, out], {"time": t, "value": v, "inTangent": a, "outTangent": b}],
//    "tangents": "Flat" | "Linear" | "Smooth"   (for keys given without tangents; default Flat),
//    "preWrap": "Clamp" | "Loop" | "PingPong", "postWrap": ...}
// or a preset: {"preset": "Linear" | "EaseInOut" | "Constant", "from": [t, v], "to": [t, v]}.
template <>
struct Serializer<AnimationCurve> {
    static void Write(const AnimationCurve& c, nlohmann::json& out, WriteContext& ctx);
    static void Read(AnimationCurve& c, const nlohmann::json& in, ReadContext& ctx);
    static void Copy(AnimationCurve& d, const AnimationCurve& s, CloneContext&) { d = s; }
};

} // namespace Engine

/*
 * Evaluates keyed curves, edits their keys and converts them to and from JSON. Keys stay sorted by
 * time, through Sort for whole lists and through the insert position in AddKey, because the binary
 * searches depend on that order. Evaluate first maps a time outside the key range back into it by
 * the wrap mode, then EvaluateInside finds the segment and blends its two keys. The reader builds
 * a separate curve, fills in missing tangents and assigns the result as its last step.
 */
#include "Engine/Curves/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

ENGINE_REFLECT(WrapMode) {
    type.Name("Engine.WrapMode")
        .Value("Clamp", WrapMode::Clamp)
        .Value("Loop", WrapMode::Loop)
        .Value("PingPong", WrapMode::PingPong);
}
ENGINE_REFLECT(TangentMode) {
    type.Name("Engine.TangentMode")
        .Value("Flat", TangentMode::Flat)
        .Value("Linear", TangentMode::Linear)
        .Value("Smooth", TangentMode::Smooth);
}
ENGINE_REFLECT(Keyframe) {
    type.Name("Engine.Keyframe")
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}
// Registers a name without fields; the content form comes from the Serializer specialization
// below.
ENGINE_REFLECT(AnimationCurve) {
    type.Name("Engine.AnimationCurve");
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    Sort();
}

// Giving both keys the slope of the line makes the cubic collapse to that line: (0, 0) to (2, 4)
// gets slope 2 throughout. Equal times get slope 0 instead of a division by zero.
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)});
}

// The tangents default to 0, which gives the S shape: from (0, 0) to (1, 1), time 0.25 evaluates
// to 0.15625.
AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

// Stable, so keys that share a time keep the order they were given in. Such duplicates can enter
// through the constructor or SetKeys, as AddKey alone refuses them.
void AnimationCurve::Sort() {
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    m_keys = std::move(keys);
    Sort();
}

// Inserts before the first key that is not earlier, which keeps the order without a new sort. With
// keys at 0, 1 and 2, a key at 1.5 gets index 2; one at 1 returns -1 and changes nothing.
int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != m_keys.end() && it->time == key.time) {
        return -1;
    }
    const auto index = it - m_keys.begin();
    m_keys.insert(it, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe(time, value));
    if (index >= 0) {
        // Shapes the new key alone; its neighbours keep the tangents they had.
        SmoothTangents(static_cast<std::size_t>(index));
    }
    return index;
}

// The old key goes first, or a key that keeps its time would collide with itself. A bad index
// throws there, before anything changes. Landing on another key's time leaves one key fewer: with
// keys at 0, 1 and 2, moving index 0 to time 2 leaves 1 and 2 and returns 1.
int AnimationCurve::MoveKey(std::size_t index, Keyframe key) {
    RemoveKey(index);
    int at = AddKey(key);
    if (at < 0) {
        // Another key holds that time: replace it, as an edit of that key would.
        auto it =
            std::find_if(m_keys.begin(), m_keys.end(), [&](const Keyframe& k) { return k.time == key.time; });
        *it = key;
        at = static_cast<int>(it - m_keys.begin());
    }
    return at;
}

void AnimationCurve::RemoveKey(std::size_t index) {
    if (index >= m_keys.size()) {
        throw OutOfRangeError("key index out of range");
    }
    m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(index));
}

// The slope runs from the previous key to the next and ignores this key's own value: neighbours
// (0, 0) and (2, 4) give 2. The first and last keys get 0, replacing what they had. An index past
// the end is ignored, where RemoveKey throws.
void AnimationCurve::SmoothTangents(std::size_t i) {
    if (i >= m_keys.size()) {
        return;
    }
    float slope = 0;
    if (i > 0 && i + 1 < m_keys.size()) {
        const Keyframe& a = m_keys[i - 1];
        const Keyframe& b = m_keys[i + 1];
        slope = b.time != a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
    }
    m_keys[i].inTangent = m_keys[i].outTangent = slope;
}

void AnimationCurve::ApplyTangentMode(TangentMode mode) {
    const std::size_t n = m_keys.size();
    for (std::size_t i = 0; i < n; ++i) {
        switch (mode) {
        case TangentMode::Flat:
            m_keys[i].inTangent = m_keys[i].outTangent = 0;
            break;
        case TangentMode::Smooth:
            SmoothTangents(i);
            break;
        case TangentMode::Linear: {
            auto slope = [&](std::size_t a, std::size_t b) {
                const float dt = m_keys[b].time - m_keys[a].time;
                return dt != 0 ? (m_keys[b].value - m_keys[a].value) / dt : 0.0f;
            };
            // The first key has no segment before it and borrows the one after; the last uses its
            // incoming slope on both sides, and a lone key gets 0. For (0, 0), (1, 2), (3, 2) the
            // middle key gets 2 in and 0 out.
            const float in = i > 0 ? slope(i - 1, i) : (n > 1 ? slope(0, 1) : 0.0f);
            const float out = i + 1 < n ? slope(i, i + 1) : in;
            m_keys[i].inTangent = in;
            m_keys[i].outTangent = out;
            break;
        }
        }
    }
}

// Needs at least one key, which Evaluate checks. The search finds the first key strictly after t,
// so a time exactly on a key starts the segment to its right, and the last key's time gives that
// key's value.
float AnimationCurve::EvaluateInside(float t) const {
    auto upper = std::upper_bound(m_keys.begin(), m_keys.end(), t,
                                  [](float time, const Keyframe& k) { return time < k.time; });
    if (upper == m_keys.begin()) {
        return m_keys.front().value;
    }
    if (upper == m_keys.end()) {
        return m_keys.back().value;
    }
    const Keyframe& k0 = *(upper - 1);
    const Keyframe& k1 = *upper;
    const float dt = k1.time - k0.time;
    if (dt <= 0) {
        return k1.value;
    }
    // Must come before the blend: at the segment's start an infinite tangent would be multiplied
    // by a weight of 0 and give NaN.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) {
        return k0.value;
    }
    // s is the fraction of the segment covered. Tangents are slopes per time unit, hence the
    // factor dt in the sum. Halfway, the four weights are 0.5, 0.125, 0.5 and -0.125.
    const float s = (t - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * k0.outTangent * dt + h01 * k1.value + h11 * k1.inTangent * dt;
}

float AnimationCurve::Evaluate(float t) const {
    if (m_keys.empty()) {
        return 0;
    }
    // NaN is caught here because it would fail the range comparisons below.
    if (m_keys.size() == 1 || std::isnan(t)) {
        return m_keys.front().value;
    }
    const float first = m_keys.front().time;
    const float last = m_keys.back().time;
    const float length = last - first;
    if (t >= first && t <= last) {
        return EvaluateInside(t);
    }
    const WrapMode mode = t < first ? m_preWrap : m_postWrap;
    // Keys without any time span and infinite times cannot be wrapped, since fmod would give NaN,
    // so they clamp in the other modes too.
    if (mode == WrapMode::Clamp || length <= 0 || !std::isfinite(t)) {
        return t < first ? m_keys.front().value : m_keys.back().value;
    }
    if (mode == WrapMode::Loop) {
        // fmod keeps the sign of its first argument, so times before the first key need one length
        // added. With keys from 1 to 3, time 0.5 gives -0.5, then 1.5, and is evaluated at 2.5.
        float phase = std::fmod(t - first, length);
        if (phase < 0) {
            phase += length;
        }
        return EvaluateInside(first + phase);
    }
    // One period runs there and back, so it is twice the length, and its second half is mirrored.
    // With keys from 0 to 2, time 3 gives phase 3, which becomes 1.
    float phase = std::fmod(t - first, 2 * length);
    if (phase < 0) {
        phase += 2 * length;
    }
    if (phase > length) {
        phase = 2 * length - phase;
    }
    return EvaluateInside(first + phase);
}

namespace {
float ReadFloat(const nlohmann::json& j, ReadContext& ctx) {
    float v = 0;
    Serializer<float>::Read(v, j, ctx);
    return v;
}
} // namespace

// Writes the four-number form for each key, so reading it back needs no tangent mode.
void Serializer<AnimationCurve>::Write(const AnimationCurve& c, nlohmann::json& out, WriteContext& ctx) {
    out = nlohmann::json::object();
    auto& keys = out["keys"] = nlohmann::json::array();
    for (const Keyframe& k : c.Keys()) {
        keys.push_back(nlohmann::json::array({k.time, k.value, k.inTangent, k.outTangent}));
    }
    Serializer<WrapMode>::Write(c.PreWrapMode(), out["preWrap"], ctx);
    Serializer<WrapMode>::Write(c.PostWrapMode(), out["postWrap"], ctx);
}

void Serializer<AnimationCurve>::Read(AnimationCurve& c, const nlohmann::json& in, ReadContext& ctx) {
    if (!in.is_object()) {
        ctx.Fail(fmt::format("expected a curve object, found {0}", Detail::TypeNameOfJson(in)));
    }
    AnimationCurve result;
    // A preset takes precedence over keys when both are present; with neither, the curve has no
    // keys.
    if (in.contains("preset")) {
        ReadContext::Scope s(ctx, "preset");
        std::string preset;
        Serializer<std::string>::Read(preset, in["preset"], ctx);
        // These defaults let a preset stand alone, as a curve from (0, 0) to (1, 1).
        Vector2 from{0, 0}, to{1, 1};
        if (in.contains("from")) {
            ReadContext::Scope f(ctx, "from");
            Serializer<Vector2>::Read(from, in["from"], ctx);
        }
        if (in.contains("to")) {
            ReadContext::Scope f(ctx, "to");
            Serializer<Vector2>::Read(to, in["to"], ctx);
        }
        if (preset == "Linear") {
            result = AnimationCurve::Linear(from.x, from.y, to.x, to.y);
        } else if (preset == "EaseInOut") {
            result = AnimationCurve::EaseInOut(from.x, from.y, to.x, to.y);
        } else if (preset == "Constant") {
            // The value comes from "from"; of "to", just the time is used.
            result = AnimationCurve::Constant(from.x, to.x, from.y);
        } else {
            ctx.Fail(fmt::format("unknown curve preset \"{0}\"", preset));
        }
    } else if (in.contains("keys")) {
        ReadContext::Scope s(ctx, "keys");
        const auto& keys = in["keys"];
        if (!keys.is_array()) {
            ctx.Fail("expected an array of keys");
        }
        TangentMode mode = TangentMode::Flat;
        if (in.contains("tangents")) {
            ReadContext::Scope t(ctx, "tangents");
            Serializer<TangentMode>::Read(mode, in["tangents"], ctx);
        }
        std::vector<std::pair<Keyframe, bool>> read; // key, has tangents
        for (std::size_t i = 0; i < keys.size(); ++i) {
            ReadContext::Scope k(ctx, std::to_string(i));
            const auto& j = keys[i];
            Keyframe key;
            bool tangents = false;
            if (j.is_array()) {
                if (j.size() != 2 && j.size() != 4) {
                    ctx.Fail("a key is [time, value] or [time, value, inTangent, outTangent]");
                }
                key.time = ReadFloat(j[0], ctx);
                key.value = ReadFloat(j[1], ctx);
                if (j.size() == 4) {
                    key.inTangent = ReadFloat(j[2], ctx);
                    key.outTangent = ReadFloat(j[3], ctx);
                    tangents = true;
                }
            } else if (j.is_object()) {
                Serializer<Keyframe>::Read(key, j, ctx);
                // One given tangent is enough to count; the mode then changes neither side of that
                // key.
                tangents = j.contains("inTangent") || j.contains("outTangent");
            } else {
                ctx.Fail("expected a key");
            }
            read.emplace_back(key, tangents);
        }
        // Sorting the pairs keeps each flag with its key. The later sorts are stable and meet an
        // ordered list, so index i means the same key in read, plain and shaped.
        std::stable_sort(read.begin(), read.end(),
                         [](const auto& a, const auto& b) { return a.first.time < b.first.time; });
        std::vector<Keyframe> plain;
        for (auto& [k, _] : read) {
            plain.push_back(k);
        }
        // The mode runs on a copy of all keys, and its tangents are taken just for keys that had
        // none. With Linear, [0, 0], [1, 2, 5, 5], [2, 4] gives the outer keys slope 2 while the
        // middle one keeps 5.
        AnimationCurve shaped(plain);
        shaped.ApplyTangentMode(mode);
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (!read[i].second) {
                plain[i].inTangent = shaped[i].inTangent;
                plain[i].outTangent = shaped[i].outTangent;
            }
        }
        result.SetKeys(std::move(plain));
    }
    // A missing wrap mode means Clamp, not the mode the target curve had before.
    WrapMode pre = WrapMode::Clamp, post = WrapMode::Clamp;
    if (in.contains("preWrap")) {
        ReadContext::Scope s(ctx, "preWrap");
        Serializer<WrapMode>::Read(pre, in["preWrap"], ctx);
    }
    if (in.contains("postWrap")) {
        ReadContext::Scope s(ctx, "postWrap");
        Serializer<WrapMode>::Read(post, in["postWrap"], ctx);
    }
    result.SetPreWrapMode(pre);
    result.SetPostWrapMode(post);
    c = std::move(result);
}

} // namespace Engine

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Curves/AnimationCurve.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

class Transform;

// Local placement of transforms, as a clip (or a blend of clips) sets them.
struct LocalPose {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
};
using PoseMap = std::map<Transform*, LocalPose>;

// The transform channel a clip curve drives.
enum class ClipProperty {
    PositionX,
    PositionY,
    PositionZ,
    EulerX,
    EulerY,
    EulerZ,
    ScaleX,
    ScaleY,
    ScaleZ,
};

// One keyframed channel of a transform below the animated object ("" is the object itself, else a
// "a/b/c" child path).
struct ClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::PositionX;
    AnimationCurve curve;
};

// A call a clip makes at one of its times to the components on the animator's object.
struct AnimationEvent {
    AnimationEvent() = default;
    AnimationEvent(float t, std::string function) : time(t), functionName(std::move(function)) {}
    float time = 0;
    std::string functionName;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

class AnimationClip;

// The transforms one clip's curves drive below one root, found by path once and kept until the clip,
// the root or the hierarchy changes; the channel scratch of a sample lives here too, so a sample
// looks nothing up by name and allocates nothing for its channels.
struct ClipBinding {
    struct Channels {
        std::optional<float> p[3], e[3], s[3];
    };
    const AnimationClip* clip = nullptr;
    const Transform* root = nullptr;
    std::uint64_t hierarchy = 0;
    std::size_t curveCount = 0;
    std::vector<Transform*> targets; // each driven transform once, in the order first met
    std::vector<int> slots;          // per curve: its target's index, -1 when the path is missing
    std::vector<Channels> channels;  // per target
};

// Keyframed transform curves and events over a length.
class AnimationClip : public Asset {
public:
    static void Reflect(TypeBuilder<AnimationClip>& type);

    // Length in seconds: the authored one, else the last key of any curve.
    float Length() const;
    void SetLength(float seconds) { m_length = seconds; }
    bool IsLooping() const { return m_loop; }
    void SetLooping(bool loop) { m_loop = loop; }
    float FrameRate() const { return m_frameRate; }

    const std::vector<ClipCurve>& Curves() const { return m_curves; }
    void SetCurve(const std::string& path, ClipProperty property, AnimationCurve curve);
    const std::vector<AnimationEvent>& Events() const { return m_events; }
    void AddEvent(AnimationEvent e);

    // Writes every channel at time (seconds) onto the transforms below root; missing paths are skipped.
    void SampleOnto(Transform& root, float time) const;
    // The same into a pose: channels the clip lacks keep the pose's (or else the transform's) values.
    void SamplePose(Transform& root, float time, PoseMap& pose) const;
    // The same through a binding that the caller keeps between samples.
    void SamplePose(Transform& root, float time, PoseMap& pose, ClipBinding& binding) const;

    void OnAssetEnable() override { SortEvents(); }

private:
    void SortEvents();
    void Bind(Transform& root, ClipBinding& binding) const;

    float m_length = 0;
    bool m_loop = false;
    float m_frameRate = 60;
    std::vector<ClipCurve> m_curves;
    std::vector<AnimationEvent> m_events;
};

} // namespace Engine

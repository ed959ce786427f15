/*
 * Walks the object trees of the loaded scenes and feeds seven floats per Rigidbody into one
 * running hash, while the counts add up on the way back. The hash depends on the order of visits,
 * so changing the walk changes the result.
 */
#include "Engine/Physics/BodyPoseHash.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

std::size_t HashObject(const SceneObject& object, Fnv1a& hash) {
    std::size_t count = 0;
    for (const auto& component : object.Components()) {
        const auto* body = dynamic_cast<const Rigidbody*>(component.get());
        if (!body) {
            continue;
        }
        // A body outside the world is hashed too, by its transform's pose.
        const Vector3 p = body->Position();
        const Quaternion q = body->Rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) {
            hash.Add(f);
        }
        ++count;
    }
    // Children come after the object's own bodies.
    for (const SceneObject* child : object.Children()) {
        count += HashObject(*child, hash);
    }
    return count;
}

} // namespace

std::size_t HashBodyPoses(Runtime& runtime, Fnv1a& hash) {
    std::vector<Scene> scenes = runtime.LoadedScenes();
    scenes.push_back(runtime.PersistentScene());
    std::size_t count = 0;
    for (const Scene& scene : scenes) {
        for (const SceneObject* root : scene.RootObjects()) {
            count += HashObject(*root, hash);
        }
    }
    return count;
}

} // namespace Engine

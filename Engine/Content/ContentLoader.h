#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Reflection/Serializer.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

class SceneObject;

// Reads and writes scene objects as JSON through the type registry.
//
// An object: {"name", "id", "active", "layer", "tag", "position": [x,y,z], "rotation": [x,y,z,w]
//             or {"euler": [x,y,z]}, "scale", "components": [...], "children": [...]}
//   or a template instance: {"prefab": guid, ...the same keys as overrides, "overrides": [...]}, where
//   each override {"$type", "$path"?, "enabled"?, ...fields} rewrites the given fields of the first
//   component of that type on the instance's root (or on the object at "$path" below it); a key the
//   type has no field for is an error, since an override that quietly does nothing hides a typo.
// A component: {"$type": "Namespace.Name", "id", "enabled", ...serialized fields}; a key its type has
//   no field for is a warning naming the nearest field (stored content may carry dropped fields).
class ContentLoader {
public:
    /// Deepest nesting of arrays and objects a content file may hold; authored files stay near 12.
    static constexpr int MaxJsonDepth = 512;
    /// Deepest object hierarchy content may build, template instances included; authored stays near 3.
    static constexpr int MaxObjectDepth = 256;
    /// Deepest chain of templates built on templates a load follows; authored stays near 2.
    static constexpr int MaxTemplateDepth = 32;
    /// Most components one object may carry, its template's included; authored stays near 12.
    static constexpr std::size_t MaxComponentsPerObject = 256;

    // Parses a JSON file; errors name the file and the byte offset, or the JSON pointer of a number
    // too large to hold or of nesting deeper than MaxJsonDepth.
    static nlohmann::json ReadJsonFile(const std::filesystem::path& file);
    // The bytes of a content file; anything but a regular file (a pipe, a folder, a device) is an
    // error naming it, found without waiting on it.
    static std::string ReadContentFile(const std::filesystem::path& file);

    // Builds a hierarchy without lifecycle from an array of objects; references resolve among the
    // built objects (ctx.resolveLocal is set here) and, through ctx.resolveAsset, to assets.
    // On error nothing stays built and a ContentError names the file, the JSON pointer and the field.
    static std::vector<SceneObject*> BuildObjects(const nlohmann::json& objects, SceneData* scene,
                                                  ReadContext& ctx);
    // The same for one object (a template's root), read at the context's current path.
    static SceneObject* BuildRoot(const nlohmann::json& object, SceneData* scene, ReadContext& ctx);

    static nlohmann::json WriteObjects(const std::vector<SceneObject*>& roots);
    // The whole scene file form: {"objects": [...]}.
    static nlohmann::json WriteScene(Scene scene);

private:
    // What one load has made so far: objects and components by local id, and the count of
    // components of each type that has a per-load limit.
    struct Made {
        std::unordered_map<std::string, Object*> ids;
        std::unordered_map<const TypeInfo*, int> limited;
    };
    static std::vector<SceneObject*> Build(const std::vector<const nlohmann::json*>& objects, bool indexed,
                                           SceneData* scene, ReadContext& ctx);
    // depth: the object's level in the hierarchy, 1 for a root.
    static SceneObject* BuildObject(const nlohmann::json& j, SceneObject* parent, int depth, SceneData* scene,
                                    ReadContext& ctx, Made& made);
    // Counts a component made by the load against the limits of its type and its bases.
    static void CountLimited(const TypeInfo& type, Made& made, ReadContext& ctx);
    static void ApplyObjectKeys(SceneObject& o, const nlohmann::json& j, ReadContext& ctx);
    static void ApplyOverrides(SceneObject& o, const nlohmann::json& overrides, ReadContext& ctx);
};

} // namespace Engine

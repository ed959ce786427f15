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
// A component: {"$type": "Namespace.Name", "id", "enabled", ...serialized fields}.
class ContentLoader {
public:
    /// Deepest nesting of arrays and objects a content file may hold; authored files stay near 12.
    static constexpr int MaxJsonDepth = 512;
    /// Deepest object hierarchy content may build, template instances included; authored stays near 3.
    static constexpr int MaxObjectDepth = 256;
    /// Deepest chain of templates built on templates a load follows; authored stays near 2.
    static constexpr int MaxTemplateDepth = 32;

    // Parses a JSON file; errors name the file and the byte offset, or the JSON pointer of a number
    // too large to hold or of nesting deeper than MaxJsonDepth.
    static nlohmann::json ReadJsonFile(const std::filesystem::path& file);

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
    using IdMap = std::unordered_map<std::string, Object*>;
    static std::vector<SceneObject*> Build(const std::vector<const nlohmann::json*>& objects, bool indexed,
                                           SceneData* scene, ReadContext& ctx);
    // depth: the object's level in the hierarchy, 1 for a root.
    static SceneObject* BuildObject(const nlohmann::json& j, SceneObject* parent, int depth, SceneData* scene,
                                    ReadContext& ctx, IdMap& ids);
    static void ApplyObjectKeys(SceneObject& o, const nlohmann::json& j, ReadContext& ctx);
    static void ApplyOverrides(SceneObject& o, const nlohmann::json& overrides, ReadContext& ctx);
};

} // namespace Engine

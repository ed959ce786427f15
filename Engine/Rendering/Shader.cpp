/*
 * Gives property names process-wide integer ids and finds shaders and their properties by name.
 * Ids index a table shared by all shaders, while Find searches the assets of the current runtime.
 */
#include "Engine/Rendering/Shader.h"

#include <mutex>
#include <unordered_map>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

ENGINE_REFLECT(ShaderPropertyType) {
    type.Name("Engine.ShaderPropertyType")
        .Value("Color", ShaderPropertyType::Color)
        .Value("Float", ShaderPropertyType::Float)
        .Value("Range", ShaderPropertyType::Range)
        .Value("Vector", ShaderPropertyType::Vector)
        .Value("Texture", ShaderPropertyType::Texture)
        .Value("Int", ShaderPropertyType::Int);
}
// Registered names differ from the members for the defaults: "color", "float" and "vector" map to
// defaultColor, defaultFloat and defaultVector.
ENGINE_REFLECT(ShaderProperty) {
    type.Name("Engine.ShaderProperty")
        .Field("name", &ShaderProperty::name)
        .Field("type", &ShaderProperty::type)
        .Field("color", &ShaderProperty::defaultColor)
        .Field("float", &ShaderProperty::defaultFloat)
        .Field("vector", &ShaderProperty::defaultVector)
        .Field("range", &ShaderProperty::range);
}

void Shader::Reflect(TypeBuilder<Shader>& type) {
    type.Name("Engine.Shader")
        .Module("Engine")
        .Base<Asset>()
        .Field("properties", &Shader::m_properties)
        .Field("renderQueue", &Shader::m_renderQueue);
}
ENGINE_REFLECT_MEMBER(Shader);

namespace {
// The map and the list change together under the mutex, keeping names[id] equal to the name that
// was given that id.
struct PropertyIds {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
PropertyIds& Ids() {
    // Built on first use, so ids can be requested even while other static objects are being
    // initialised.
    static PropertyIds ids;
    return ids;
}
} // namespace

int Shader::PropertyToId(const std::string& name) {
    auto& ids = Ids();
    std::lock_guard lock(ids.mutex);
    // The next id is the current number of names: the first name gets 0, the second 1, and asking
    // for the first again returns 0 and adds nothing.
    auto [it, added] = ids.ids.try_emplace(name, static_cast<int>(ids.names.size()));
    if (added) {
        ids.names.push_back(name);
    }
    return it->second;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    auto& ids = Ids();
    std::lock_guard lock(ids.mutex);
    return id >= 0 && static_cast<std::size_t>(id) < ids.names.size()
               ? ids.names[static_cast<std::size_t>(id)]
               : none;
}

Shader* Shader::Find(const std::string& name) {
    for (Shader* s : Runtime::Current().Assets().FindAll<Shader>()) {
        if (s->Name() == name) {
            return s;
        }
    }
    return nullptr;
}

// The pointer leads into m_properties, so it must not be kept across AddProperty, which may move
// the elements. Names are not checked for duplicates; the first match wins.
const ShaderProperty* Shader::FindProperty(const std::string& name) const {
    for (const ShaderProperty& p : m_properties) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

} // namespace Engine

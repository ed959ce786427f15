#include "Game/Scripts/Runtime/LevelThemes/ThemeAnchorObject.h"

#include <algorithm>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/LevelThemes/ThemeAnchor.h"

namespace Game::Scripts::Runtime::LevelThemes {

std::unordered_map<const ThemeAnchor*, std::vector<ThemeAnchorObject*>> ThemeAnchorObject::s_objects;

void ThemeAnchorObject::Reflect(Engine::TypeBuilder<ThemeAnchorObject>& type) {
    type.Name("Game.Scripts.Runtime.LevelThemes.ThemeAnchorObject")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_themeAnchor", &ThemeAnchorObject::_themeAnchor);
}
ENGINE_REFLECT_MEMBER(ThemeAnchorObject);

const std::vector<ThemeAnchorObject*>& ThemeAnchorObject::ObjectsOf(const ThemeAnchor* anchor) {
    static const std::vector<ThemeAnchorObject*> none;
    const auto it = s_objects.find(anchor);
    return it == s_objects.end() ? none : it->second;
}

void ThemeAnchorObject::DisableAll() {
    for (const auto& [anchor, objects] : s_objects) {
        for (ThemeAnchorObject* object : objects) {
            for (Engine::SceneObject* child : object->Owner().Children()) {
                child->SetActive(false);
            }
        }
    }
}

void ThemeAnchorObject::SetThemeAnchor(ThemeAnchor* anchor) {
    Unregister();
    _themeAnchor = anchor;
    if (m_created) {
        Register();
    }
}

void ThemeAnchorObject::OnCreate() {
    m_created = true;
    Register();
}

void ThemeAnchorObject::OnDestroy() {
    m_created = false;
    Unregister();
}

void ThemeAnchorObject::Register() {
    if (m_registered || !_themeAnchor) {
        return;
    }
    s_objects[_themeAnchor].push_back(this);
    m_registered = true;
}

void ThemeAnchorObject::Unregister() {
    if (!m_registered) {
        return;
    }
    m_registered = false;
    const auto it = s_objects.find(_themeAnchor);
    if (it == s_objects.end()) {
        return;
    }
    std::erase(it->second, this);
    if (it->second.empty()) {
        s_objects.erase(it);
    }
}

} // namespace Game::Scripts::Runtime::LevelThemes

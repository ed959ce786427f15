/*
 * Keeps a static registry of live anchor objects grouped by anchor, which themes use to find where
 * to place things. An object enters the registry on creation and leaves it on destruction, and
 * changing its anchor moves it between groups. The registry holds raw pointers, so it relies on
 * OnDestroy running before an object goes away.
 */
#include "Game/Scripts/Runtime/LevelThemes/ThemeAnchorObject.h"

#include <algorithm>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/LevelThemes/ThemeAnchor.h"

namespace Game::Scripts::Runtime::LevelThemes {

ThemeAnchorObject::Registry ThemeAnchorObject::s_objects;

void ThemeAnchorObject::Reflect(Engine::TypeBuilder<ThemeAnchorObject>& type) {
    type.Name("Game.Scripts.Runtime.LevelThemes.ThemeAnchorObject")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_themeAnchor", &ThemeAnchorObject::_themeAnchor);
}
ENGINE_REFLECT_MEMBER(ThemeAnchorObject);

ThemeAnchorObject::Registry::iterator ThemeAnchorObject::Find(const ThemeAnchor* anchor) {
    return std::find_if(s_objects.begin(), s_objects.end(),
                        [anchor](const auto& entry) { return entry.first == anchor; });
}

// The reference points into the registry and is good only until the next Register or Unregister;
// copy it before doing anything that may create or destroy anchor objects.
const std::vector<ThemeAnchorObject*>& ThemeAnchorObject::ObjectsOf(const ThemeAnchor* anchor) {
    static const std::vector<ThemeAnchorObject*> none;
    const auto it = Find(anchor);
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
    // Must run before the field changes, because Unregister finds the group through the current
    // _themeAnchor.
    Unregister();
    _themeAnchor = anchor;
    // Before creation only the field is set, and OnCreate registers the object later.
    if (m_created) {
        Register();
    }
}

void ThemeAnchorObject::OnCreate() {
    m_created = true;
    Register();
}

void ThemeAnchorObject::OnDestroy() {
    // Cleared so that a later SetThemeAnchor cannot put a destroyed object back into the registry.
    m_created = false;
    Unregister();
}

void ThemeAnchorObject::Register() {
    // The flag keeps an object from being listed twice, and an object without an anchor stays out
    // until it is given one.
    if (m_registered || !_themeAnchor) {
        return;
    }
    auto it = Find(_themeAnchor);
    if (it == s_objects.end()) {
        it = s_objects.emplace(s_objects.end(), _themeAnchor, std::vector<ThemeAnchorObject*>{});
    }
    it->second.push_back(this);
    m_registered = true;
}

void ThemeAnchorObject::Unregister() {
    if (!m_registered) {
        return;
    }
    m_registered = false;
    const auto it = Find(_themeAnchor);
    if (it == s_objects.end()) {
        return;
    }
    std::erase(it->second, this);
    // Empty groups are dropped, so RegisteredAnchorsCount counts only anchors with live objects.
    // An anchor that returns later goes to the end of the order.
    if (it->second.empty()) {
        s_objects.erase(it);
    }
}

} // namespace Game::Scripts::Runtime::LevelThemes

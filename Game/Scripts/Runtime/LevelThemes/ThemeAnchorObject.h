#pragma once

#include <utility>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Game::Scripts::Runtime::LevelThemes {

class ThemeAnchor;

// A place in a level where the objects of the theme's anchor go, as its children.
class ThemeAnchorObject : public Engine::Component {
public:
    ThemeAnchor* Anchor() const { return _themeAnchor; }
    // Moves the object to the other anchor's set.
    void SetThemeAnchor(ThemeAnchor* anchor);

    // The live anchor objects of an anchor (empty for one with none).
    static const std::vector<ThemeAnchorObject*>& ObjectsOf(const ThemeAnchor* anchor);
    static std::size_t RegisteredAnchorsCount() { return s_objects.size(); }
    // Switches off every child of every registered anchor object.
    static void DisableAll();

    void OnCreate() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<ThemeAnchorObject>& type);

private:
    void Register();
    void Unregister();

    ThemeAnchor* _themeAnchor = nullptr;
    bool m_registered = false;
    bool m_created = false;

    using Registry = std::vector<std::pair<const ThemeAnchor*, std::vector<ThemeAnchorObject*>>>;
    static Registry::iterator Find(const ThemeAnchor* anchor);

    // Anchors in the order their first object registered (not address order), so that switching
    // everything off runs in the same order in every run.
    static Registry s_objects;
};

} // namespace Game::Scripts::Runtime::LevelThemes

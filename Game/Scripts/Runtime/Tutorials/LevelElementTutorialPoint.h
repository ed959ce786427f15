#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"

namespace Engine {
class Transform;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Tutorials {

// A level element an aim tutorial may point at, registered while enabled: under its id when it has
// one (a second enabled point with the same id is an error), else among the points without id.
class LevelElementTutorialPoint : public Engine::Component {
public:
    static constexpr const char* DefaultTerm = "TUTORIAL_TARGET";
    static constexpr const char* EmptyName = "Target";

    static void Reflect(Engine::TypeBuilder<LevelElementTutorialPoint>& type);

    void OnEnable() override;
    void OnDisable() override;

    Engine::Vector3 Position() const;
    // The point's Name: the term as its text, as no string table is loaded (Name is the object's).
    std::string PointName() const { return _term.empty() ? EmptyName : _term; }

    // The first enabled point without id, or the one under the id; null when there is none.
    static LevelElementTutorialPoint* First();
    static LevelElementTutorialPoint* Find(const std::string& id);

    // Authoring from code.
    void Set(std::string id, std::string term);
    void SetOverride(Engine::Transform* position);

private:
    Tavrin::Core::Runtime::Optional<Engine::Ref<Engine::Transform>> _overridePosition;
    Tavrin::Core::Runtime::Optional<std::string> _soreByID;
    std::string _term = DefaultTerm;

    bool m_registered = false;
    inline static std::vector<LevelElementTutorialPoint*> s_points;
    inline static std::map<std::string, LevelElementTutorialPoint*> s_byId;
};

} // namespace Game::Scripts::Runtime::Tutorials

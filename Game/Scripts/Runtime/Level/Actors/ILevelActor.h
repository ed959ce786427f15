#pragma once

namespace Game::Scripts::Runtime::Level {

class LevelSection;

// Whatever lives in a level section: the section's trigger box registers the actors found in the
// parents of a collider that enters it and tells them when the section is switched on or off.
class ILevelActor {
public:
    virtual ~ILevelActor();
    virtual void OnSectionEnter(LevelSection& section) = 0;
    virtual void OnSectionExit(LevelSection& section) = 0;
    virtual void OnActorActivated() = 0;
    virtual void OnActorDeactivated() = 0;
};

} // namespace Game::Scripts::Runtime::Level

#include "Game/Scripts/Runtime/Level/LevelSection.h"

namespace Game::Scripts::Runtime::Level {

void LevelSection::Reflect(Engine::TypeBuilder<LevelSection>& type) {
    type.Name("Game.Scripts.Runtime.Level.LevelSection")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(LevelSection);

} // namespace Game::Scripts::Runtime::Level

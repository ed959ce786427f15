/*
 * Turns a flat list of bones into parent-child pairs, lookups in both directions and a list of
 * chain ends. Init rebuilds all of it from the list, so a new list takes effect only at the next
 * Init.
 */
#include "Game/Scripts/Runtime/Characters/CharacterBoneMapping.h"

#include <unordered_set>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Characters {

void CharacterBoneMapping::Reflect(Engine::TypeBuilder<CharacterBoneMapping>& type) {
    type.Name("Game.Scripts.Runtime.Characters.CharacterBoneMapping")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_transforms", &CharacterBoneMapping::_transforms);
}
ENGINE_REFLECT_MEMBER(CharacterBoneMapping);

void CharacterBoneMapping::SetTransforms(std::vector<Engine::Transform*> transforms) {
    _transforms.clear();
    for (Engine::Transform* t : transforms) {
        _transforms.emplace_back(t);
    }
}

void CharacterBoneMapping::Init() {
    m_bones.clear();
    m_tips.clear();
    m_parentToChildren.clear();
    m_childToParent.clear();
    // The whole set is gathered before any pair is made, so the order of the list does not decide
    // which links are found.
    std::unordered_set<Engine::Transform*> listed;
    for (const auto& ref : _transforms) {
        if (Engine::Transform* t = ref.Get()) {
            listed.insert(t);
        }
    }
    for (const auto& ref : _transforms) {
        Engine::Transform* parent = ref.Get();
        if (!parent) {
            continue;
        }
        std::vector<Engine::Transform*> children;
        for (int i = 0; i < parent->ChildCount(); ++i) {
            Engine::Transform* child = parent->GetChild(i);
            // Only direct links count. If A holds B, B holds C and only A and C are listed, no
            // pair is made and both A and C are tips.
            if (!listed.contains(child)) {
                continue;
            }
            // A transform has one parent, so a child can turn up a second time only when that
            // parent is itself repeated in the list.
            if (!m_childToParent.emplace(child, parent).second) {
                throw Engine::DuplicateKeyError(
                    fmt::format("The bone \"{0}\" is recorded twice: \"{1}\" is listed more than once",
                                child->Owner().Name(), parent->Owner().Name()));
            }
            children.push_back(child);
            m_bones.push_back({parent, child});
        }
        if (children.empty()) {
            m_tips.push_back(parent);
        }
        // Tips get an entry too, with an empty vector. The move empties the local list, so the tip
        // test has to come before it.
        m_parentToChildren[parent] = std::move(children);
    }
}

} // namespace Game::Scripts::Runtime::Characters

/*
 * Keeps static tables of the enabled tutorial points, so that aim stages can find them without
 * references to them. A point enters the id map or the list on enable and leaves on disable, and
 * m_registered records whether it has entered. The tables hold raw pointers, so a point must be
 * taken out before it is destroyed.
 */
#include "Game/Scripts/Runtime/Tutorials/LevelElementTutorialPoint.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"

namespace Game::Scripts::Runtime::Tutorials {

void LevelElementTutorialPoint::Reflect(Engine::TypeBuilder<LevelElementTutorialPoint>& type) {
    type.Name("Game.Scripts.Runtime.Tutorials.LevelElementTutorialPoint")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .ExecutionOrder(-500)
        .Field("_overridePosition", &LevelElementTutorialPoint::_overridePosition)
        .Field("_soreByID", &LevelElementTutorialPoint::_soreByID)
        .Field("_term", &LevelElementTutorialPoint::_term);
}
ENGINE_REFLECT_MEMBER(LevelElementTutorialPoint);

void LevelElementTutorialPoint::Set(std::string id, std::string term) {
    _soreByID.Enabled = !id.empty();
    _soreByID.Value = std::move(id);
    _term = std::move(term);
}

void LevelElementTutorialPoint::SetOverride(Engine::Transform* position) {
    _overridePosition.Enabled = position != nullptr;
    _overridePosition.Value.Reset(position);
}

void LevelElementTutorialPoint::OnEnable() {
    if (_soreByID.Enabled) {
        // emplace does not replace an existing entry, so the first point keeps the id. The same
        // point entering twice is accepted; another one throws before m_registered is set, so its
        // OnDisable leaves the tables alone.
        auto [it, added] = s_byId.emplace(_soreByID.Value, this);
        if (!added && it->second != this) {
            throw Engine::DuplicateKeyError(
                fmt::format("A tutorial point with the id \"{0}\" is already registered", _soreByID.Value));
        }
    } else if (std::find(s_points.begin(), s_points.end(), this) == s_points.end()) {
        s_points.push_back(this);
    }
    m_registered = true;
}

void LevelElementTutorialPoint::OnDisable() {
    if (!m_registered) {
        return;
    }
    m_registered = false;
    std::erase(s_points, this);
    // Entries are matched by pointer, not by the current id, which Set may have changed since
    // enabling: a point registered under "a" and then set to "b" is still removed from "a".
    for (auto it = s_byId.begin(); it != s_byId.end();) {
        // Erasing invalidates the iterator, so the walk goes on from the one that erase returns.
        it = it->second == this ? s_byId.erase(it) : std::next(it);
    }
}

Engine::Vector3 LevelElementTutorialPoint::Position() const {
    if (_overridePosition.Enabled) {
        // An enabled override whose transform is gone falls through to the point's own position.
        if (Engine::Transform* t = _overridePosition.Value.Get()) {
            return t->Position();
        }
    }
    return GetTransform().Position();
}

LevelElementTutorialPoint* LevelElementTutorialPoint::First() {
    // The list keeps the order of enabling, so a point disabled and enabled again goes to the
    // back.
    return s_points.empty() ? nullptr : s_points.front();
}

LevelElementTutorialPoint* LevelElementTutorialPoint::Find(const std::string& id) {
    auto it = s_byId.find(id);
    return it == s_byId.end() ? nullptr : it->second;
}

} // namespace Game::Scripts::Runtime::Tutorials

#pragma once

#include "Engine/Core/ScopedConnection.h"
#include "Game/Scripts/Runtime/Observers/IncomeProcessors/GenericIncomeProcessor.h"

namespace Game::Scripts::Runtime::Observers::IncomeProcessors {

// Pays for every freed hostage.
class HostageProcessor final : public GenericIncomeProcessor {
public:
    void Init() override;
    void Destroy() override { m_connection.Disconnect(); }
    static void Reflect(Engine::TypeBuilder<HostageProcessor>& type);

private:
    Engine::ScopedConnection m_connection;
};

// Pays for every piece of equipment torn off an enemy.
class CharacterEquipmetProcessor final : public GenericIncomeProcessor {
public:
    void Init() override;
    void Destroy() override { m_connection.Disconnect(); }
    static void Reflect(Engine::TypeBuilder<CharacterEquipmetProcessor>& type);

private:
    Engine::ScopedConnection m_connection;
};

} // namespace Game::Scripts::Runtime::Observers::IncomeProcessors

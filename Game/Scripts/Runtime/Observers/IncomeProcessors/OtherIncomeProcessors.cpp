/*
 * Links two game events, a saved hostage and a detached piece of equipment, to fixed payments.
 * Each processor subscribes in Init and hands itself to the observer when its event fires, which
 * pays its income and queues its popup. Destroy in the header ends the subscription.
 */
#include "Game/Scripts/Runtime/Observers/IncomeProcessors/OtherIncomeProcessors.h"

#include "Game/Scripts/Runtime/Characters/Enemies/Hostage.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Equipment/DetachableEquipment.h"
#include "Game/Scripts/Runtime/Observers/IncomeProcessors/IncomeProcessorsObserver.h"

namespace Game::Scripts::Runtime::Observers::IncomeProcessors {

void HostageProcessor::Reflect(Engine::TypeBuilder<HostageProcessor>& type) {
    type.Name("Game.Scripts.Runtime.Observers.IncomeProcessors.HostageProcessor")
        .Module("Game.Scripts.Runtime")
        .Base<GenericIncomeProcessor>();
}
ENGINE_REFLECT_MEMBER(HostageProcessor);

void CharacterEquipmetProcessor::Reflect(Engine::TypeBuilder<CharacterEquipmetProcessor>& type) {
    type.Name("Game.Scripts.Runtime.Observers.IncomeProcessors.CharacterEquipmetProcessor")
        .Module("Game.Scripts.Runtime")
        .Base<GenericIncomeProcessor>();
}
ENGINE_REFLECT_MEMBER(CharacterEquipmetProcessor);

// The event is static, so one processor hears of every hostage; the lambda ignores which one it
// was, since the income is the same for each.
void HostageProcessor::Init() {
    m_connection = Characters::Hostage::sSaved.Connect(this, [this](Characters::Hostage*) {
        if (Observer) {
            Observer->ResolveGenericProcessor(*this);
        }
    });
}

void CharacterEquipmetProcessor::Init() {
    m_connection = ExtendedCharacters::Equipment::DetachableEquipment::sDetached.Connect(
        this, [this](ExtendedCharacters::Equipment::DetachableEquipment*, const Weapons::ConnectedPoint&) {
            // The lambda holds this processor, so the connection must not outlive it.
            if (Observer) {
                Observer->ResolveGenericProcessor(*this);
            }
        });
}

} // namespace Game::Scripts::Runtime::Observers::IncomeProcessors

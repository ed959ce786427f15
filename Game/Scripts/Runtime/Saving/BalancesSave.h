#pragma once

#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/DataModelSave.h"

namespace Game::Scripts::Runtime::Saving {

// The save of the player's balances (money, keys, hammers, gems): a data-model save that reads a
// negative count, which only a damaged file holds, as 0 and names it in the log.
class BalancesSave : public Tavrin::Saving::Runtime::DataModelSave {
public:
    void Deserialize(std::vector<Entry> entries) override;

    static void Reflect(Engine::TypeBuilder<BalancesSave>& type);
};

} // namespace Game::Scripts::Runtime::Saving

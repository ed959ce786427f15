/*
 * Loads the entries through the base class, then walks the members of the loaded models and sets
 * negative 32-bit counts to 0.
 */
#include "Game/Scripts/Runtime/Saving/BalancesSave.h"

#include <cstdint>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelProperty.h"

namespace Game::Scripts::Runtime::Saving {

void BalancesSave::Reflect(Engine::TypeBuilder<BalancesSave>& type) {
    type.Name("Game.Scripts.Runtime.Saving.BalancesSave")
        .Module("Game.Scripts.Runtime")
        .Base<Tavrin::Saving::Runtime::DataModelSave>();
}
ENGINE_REFLECT_MEMBER(BalancesSave);

void BalancesSave::Deserialize(std::vector<Entry> entries) {
    // Has to run first: the loop below corrects the values that this call loads.
    DataModelSave::Deserialize(std::move(entries));
    for (Tavrin::MVVM::Runtime::DataModel* model : Models()) {
        if (!model) {
            continue;
        }
        for (const auto& member : model->Members()) {
            // The cast gives null for members of another type, which are left as they are.
            auto* count = dynamic_cast<Tavrin::MVVM::Runtime::DataModelProperty<std::int32_t>*>(member.Get());
            if (count && count->Value() < 0) {
                // Logged before the reset, so that the message still shows the negative value.
                Engine::Log::ErrorF("The save {0} holds {1} = {2}, below 0; it reads as 0", ID(),
                                    count->Name(), count->Value());
                count->SetValue(0);
            }
        }
    }
}

} // namespace Game::Scripts::Runtime::Saving

/*
 * Registers the entry interface, its four typed templates and the named classes built on them with
 * the reflection system. The templates share one description, which holds the Property and Value
 * fields. The named classes add only a type name and a base, so a change to the fields belongs in
 * DescribeEntry.
 */
#include "Game/Scripts/Integrations/ABTests/Group/AbGroupEntry.h"

namespace Game::Scripts::Integrations::NEW {

ENGINE_REFLECT(IAbGroupEntry) {
    type.Name("Game.Scripts.Integrations.NEW.IAbGroupEntry").Module("Game").Interface();
}

namespace {
// The label makes each instantiation's registered name distinct: "int" gives
// "Game.Scripts.Integrations.NEW.AbGroupEntry<int>".
template <typename T>
void DescribeEntry(Engine::TypeBuilder<AbGroupEntry<T>>& type, const char* label) {
    type.Name(std::string("Game.Scripts.Integrations.NEW.AbGroupEntry<") + label + ">")
        .Module("Game")
        .template Implements<IAbGroupEntry>()
        .Field("Property", &AbGroupEntry<T>::Property)
        .Field("Value", &AbGroupEntry<T>::Value);
}
} // namespace

ENGINE_REFLECT(AbGroupEntry<std::int32_t>) {
    DescribeEntry(type, "int");
}
ENGINE_REFLECT(AbGroupEntry<float>) {
    DescribeEntry(type, "float");
}
ENGINE_REFLECT(AbGroupEntry<bool>) {
    DescribeEntry(type, "bool");
}
// Text entries hold a NullableString but register under the label "string".
ENGINE_REFLECT(AbGroupEntry<Tavrin::MVVM::Runtime::NullableString>) {
    DescribeEntry(type, "string");
}

ENGINE_REFLECT(IntValue) {
    type.Name("Game.Scripts.Integrations.NEW.IntValue").Module("Game").Base<AbGroupEntry<std::int32_t>>();
}
ENGINE_REFLECT(FloatValue) {
    type.Name("Game.Scripts.Integrations.NEW.FloatValue").Module("Game").Base<AbGroupEntry<float>>();
}
ENGINE_REFLECT(BoolValue) {
    type.Name("Game.Scripts.Integrations.NEW.BoolValue").Module("Game").Base<AbGroupEntry<bool>>();
}
ENGINE_REFLECT(StringValue) {
    type.Name("Game.Scripts.Integrations.NEW.StringValue")
        .Module("Game")
        .Base<AbGroupEntry<Tavrin::MVVM::Runtime::NullableString>>();
}

} // namespace Game::Scripts::Integrations::NEW

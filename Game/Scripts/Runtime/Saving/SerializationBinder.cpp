/*
 * Turns the library and type names found in a save into the names used now. BindToName first looks
 * for a conversion of the library name, then runs the renamings over both names, so a renaming
 * also acts on a library name that was just converted. The tables live in the CustomBinder that
 * the asset holds, and reflection exposes them through its _binder field.
 */
#include "Game/Scripts/Runtime/Saving/SerializationBinder.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Saving {

ENGINE_REFLECT(SerializationBinder::AssemblyConversion) {
    type.Name("Game.Scripts.Runtime.Saving.SerializationBinder.AssemblyConversion")
        .Module("Game.Scripts.Runtime.Saving")
        .Field("oldAssemblies", &SerializationBinder::AssemblyConversion::oldAssemblies)
        .Field("newAssembly", &SerializationBinder::AssemblyConversion::newAssembly);
}
ENGINE_REFLECT(SerializationBinder::RenamingData) {
    type.Name("Game.Scripts.Runtime.Saving.SerializationBinder.RenamingData")
        .Module("Game.Scripts.Runtime.Saving")
        .Field("oldKeys", &SerializationBinder::RenamingData::oldKeys)
        .Field("newKey", &SerializationBinder::RenamingData::newKey);
}
ENGINE_REFLECT(SerializationBinder::CustomBinder) {
    type.Name("Game.Scripts.Runtime.Saving.SerializationBinder.CustomBinder")
        .Module("Game.Scripts.Runtime.Saving")
        .Field("_conversions", &SerializationBinder::CustomBinder::_conversions)
        .Field("_keysReplayser", &SerializationBinder::CustomBinder::_keysReplayser);
}
void SerializationBinder::Reflect(Engine::TypeBuilder<SerializationBinder>& type) {
    type.Name("Game.Scripts.Runtime.Saving.SerializationBinder")
        .Module("Game.Scripts.Runtime.Saving")
        .Base<Tavrin::Saving::Runtime::SerializationBinderObject>()
        .Field("_binder", &SerializationBinder::_binder);
}
ENGINE_REFLECT_MEMBER(SerializationBinder);

// Replaces key by key, each working on the result of the one before, so the order of oldKeys
// matters.
std::string SerializationBinder::RenamingData::Process(std::string value) const {
    for (const std::string& oldKey : oldKeys) {
        // An empty key matches nowhere (replacing it would never end).
        if (oldKey.empty()) {
            continue;
        }
        std::string out;
        std::size_t from = 0;
        for (std::size_t at = value.find(oldKey); at != std::string::npos; at = value.find(oldKey, from)) {
            out.append(value, from, at - from);
            out += newKey;
            // Continues behind the match in the source text, so inserted text is not searched
            // again for the same key. With "A" becoming "AA", "A.A" gives "AA.AA" and the loop
            // ends even though the new text contains the key.
            from = at + oldKey.size();
        }
        out.append(value, from, std::string::npos);
        value = std::move(out);
    }
    return value;
}

Engine::Nrbf::StreamName SerializationBinder::CustomBinder::BindToName(std::string_view assemblyName,
                                                                       std::string_view typeName) const {
    std::string assembly(assemblyName);
    std::string type(typeName);
    for (const AssemblyConversion& conversion : _conversions) {
        // Compares the whole library name, case included; a name that merely contains an old one
        // does not match.
        if (std::find(conversion.oldAssemblies.begin(), conversion.oldAssemblies.end(), assembly) !=
            conversion.oldAssemblies.end()) {
            Engine::Log::Info("Saved library " + assembly + " of type " + type + " is read as " +
                              conversion.newAssembly);
            assembly = conversion.newAssembly;
            // One conversion at most: with A to B and B to C listed, A reads as B and not as C.
            break;
        }
    }
    for (const RenamingData& renaming : _keysReplayser) {
        assembly = renaming.Process(std::move(assembly));
        type = renaming.Process(std::move(type));
    }
    // The result holds the type first and the library second, the reverse of the parameter order.
    return {std::move(type), std::move(assembly)};
}

} // namespace Game::Scripts::Runtime::Saving

#pragma once

#include <string>
#include <vector>

#include "Engine/Serialization/NrbfTypeBinder.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Serialization/SerializationBinderObject.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Saving {

// The game's binder asset: maps the library and type names of older save files to current ones.
class SerializationBinder : public Tavrin::Saving::Runtime::SerializationBinderObject {
public:
    // Libraries that were renamed: any of the old names reads as the new one.
    struct AssemblyConversion {
        /// Former library names.
        std::vector<std::string> oldAssemblies;
        /// The library they read as.
        std::string newAssembly;
    };

    // Text replaced in library and type names alike.
    struct RenamingData {
        /// Texts to replace, applied in order.
        std::vector<std::string> oldKeys;
        /// What each of them becomes.
        std::string newKey;

        // The value with every occurrence of each old key replaced (ordinal, case-sensitive).
        std::string Process(std::string value) const;
    };

    class CustomBinder : public Engine::Nrbf::TypeBinder {
    public:
        Engine::Nrbf::StreamName BindToName(std::string_view assemblyName,
                                            std::string_view typeName) const override;

        /// Renamed libraries; the first conversion listing a name wins.
        std::vector<AssemblyConversion> _conversions;
        /// Renamings applied after the conversion, in order.
        std::vector<RenamingData> _keysReplayser;
    };

    const Engine::Nrbf::TypeBinder& Binder() const override { return _binder; }
    CustomBinder& Custom() { return _binder; }

    static void Reflect(Engine::TypeBuilder<SerializationBinder>& type);

private:
    /// The conversions and renamings.
    CustomBinder _binder;
};

} // namespace Game::Scripts::Runtime::Saving

#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/SaveID.h"

#include <cstdint>
#include <random>

#include <fmt/format.h>

#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::Saving::Runtime {

ENGINE_REFLECT(SaveID::IDType) {
    type.Name("Tavrin.Saving.Runtime.SaveID.IDType")
        .Module("Tavrin.Saving.Runtime")
        .Value("GUID", SaveID::IDType::GUID)
        .Value("SaveID", SaveID::IDType::SaveID);
}
ENGINE_REFLECT(SaveID) {
    type.Name("Tavrin.Saving.Runtime.SaveID")
        .Module("Tavrin.Saving.Runtime")
        .Field("idType", &SaveID::idType)
        .Field("_saveID", &SaveID::_saveID)
        .Field("_GUID", &SaveID::_GUID);
}

SaveID::SaveID() : idType(IDType::SaveID) {
    GenerateGUID();
}

SaveID::SaveID(std::string id) : idType(IDType::SaveID), _saveID(std::move(id)) {}

std::string SaveID::NewGUID() {
    // Its own generator, so that making ids never moves the game's seeded random sequence.
    static std::mt19937_64 generator{std::random_device{}()};
    const std::uint64_t hi = generator();
    std::uint64_t lo = generator();
    const std::uint64_t version = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", version >> 32, (version >> 16) & 0xFFFF,
                       version & 0xFFFF, lo >> 48, lo & 0xFFFFFFFFFFFFull);
}

} // namespace Tavrin::Saving::Runtime

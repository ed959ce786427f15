#pragma once

#include <functional>

#include "Engine/Serialization/NrbfTypeNames.h"

// The names under which saved records are written into save files. Files written today must read
// tomorrow: never change a name given here; a renamed type keeps its old names, or older files are
// mapped through the serialization binder.
namespace Tavrin::Saving::Runtime::SavedTypeNames {

/// Library of the save system's own records.
inline constexpr const char* SavingLibrary = "Tavrin.Saving.Runtime";
/// One key/value pair of a key/value save.
inline constexpr const char* Entry = "Tavrin.Saving.Runtime.AdaptableSave+Entry";

/// Library of the data-binding records.
inline constexpr const char* MVVMLibrary = "Tavrin.MVVM.Runtime";
/// The saved state of one data-model member.
inline constexpr const char* MemberSave = "Tavrin.MVVM.Runtime.DataModel+MemberSave";

// The table of every type a save file may hold: the engine's vectors and rotation, the save
// system's records and those that other areas add.
Engine::Nrbf::TypeNameTable Table();

// Adds an area's saved types to the table. Call it while the program starts (TAVRIN_SAVED_TYPES),
// before the first save file is written or read.
void Extend(std::function<void(Engine::Nrbf::TypeNameTable&)> add);

} // namespace Tavrin::Saving::Runtime::SavedTypeNames

#define TAVRIN_SAVED_TYPES_CONCAT_INNER(a, b) a##b
#define TAVRIN_SAVED_TYPES_CONCAT(a, b) TAVRIN_SAVED_TYPES_CONCAT_INNER(a, b)
// Names an area's saved types once, when the program starts:
//   TAVRIN_SAVED_TYPES(names) { names.Add<Progress>("Game.Progress", "Game"); }
#define TAVRIN_SAVED_TYPES(names)                                                                            \
    static void TAVRIN_SAVED_TYPES_CONCAT(tavrinSavedTypes_, __LINE__)(Engine::Nrbf::TypeNameTable & names); \
    [[maybe_unused]] static const bool TAVRIN_SAVED_TYPES_CONCAT(tavrinSavedTypesAdded_, __LINE__) =         \
        (::Tavrin::Saving::Runtime::SavedTypeNames::Extend(                                                  \
             &TAVRIN_SAVED_TYPES_CONCAT(tavrinSavedTypes_, __LINE__)),                                       \
         true);                                                                                              \
    static void TAVRIN_SAVED_TYPES_CONCAT(tavrinSavedTypes_, __LINE__)(Engine::Nrbf::TypeNameTable & names)

#pragma once

#include <string_view>

// The names under which saved records are written into save files. Files written today must read
// tomorrow: never change one of these; a renamed type keeps its old names here, or older files are
// mapped through the serialization binder.
namespace Tavrin::Saving::Runtime::SavedTypeNames {

/// Library of the save system's own records.
inline constexpr std::string_view SavingLibrary = "Tavrin.Saving.Runtime";
/// One key/value pair of a key/value save.
inline constexpr std::string_view Entry = "Tavrin.Saving.Runtime.AdaptableSave+Entry";

/// Library of the data-binding records.
inline constexpr std::string_view MVVMLibrary = "Tavrin.MVVM.Runtime";
/// The saved state of one data-model member.
inline constexpr std::string_view MemberSave = "Tavrin.MVVM.Runtime.DataModel+MemberSave";

} // namespace Tavrin::Saving::Runtime::SavedTypeNames

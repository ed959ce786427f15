/*
 * Builds the paths of save files by joining the root folder, a slot folder and a file name with
 * its extension. Each folder part ends in "/", so the parts are simply appended, and none of these
 * methods touches the disk.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/DirectorySettings.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::Saving::Runtime {

ENGINE_REFLECT(SavePath::PathType) {
    type.Name("Tavrin.Saving.Runtime.SaveSystem.Path.PathType")
        .Module("Tavrin.Saving.Runtime")
        .Value("PersistentDataPath", SavePath::PathType::PersistentDataPath);
}
ENGINE_REFLECT(SavePath) {
    type.Name("Tavrin.Saving.Runtime.SaveSystem.Path")
        .Module("Tavrin.Saving.Runtime")
        .Field("_type", &SavePath::_type);
}
ENGINE_REFLECT(SerializationType) {
    type.Name("Tavrin.Saving.Runtime.SaveSystem.Core.SerializationType")
        .Module("Tavrin.Saving.Runtime")
        .Value("Binary", SerializationType::Binary);
}
ENGINE_REFLECT(DirectorySettings) {
    type.Name("Tavrin.Saving.Runtime.DirectorySettings")
        .Module("Tavrin.Saving.Runtime")
        .Field("path", &DirectorySettings::path)
        .Field("extension", &DirectorySettings::extension)
        .Field("serializationType", &DirectorySettings::serializationType);
}

std::string SavePath::ToString() const {
    // Reached by a value outside the enum, or by a new enum member that has no branch here yet.
    if (_type != PathType::PersistentDataPath) {
        throw Engine::Error("Save path not found");
    }
    return Engine::Platform::PersistentDataPath().string() + SAVE_FOLDER;
}

// Looks at the last character only: "slot1" becomes "slot1/", "slot1/" stays as it is, and an
// empty name becomes "/".
std::string DirectorySettings::FormatFolderName(const std::string& name) {
    if (!name.empty() && name.back() == '/') {
        return name;
    }
    return name + "/";
}

std::string DirectorySettings::GetSubFolderPath(const std::string& subfolderName) const {
    return RootPath() + FormatFolderName(subfolderName);
}

std::string DirectorySettings::GetFilePath(const std::string& subFolderName,
                                           const std::string& fileName) const {
    // With the root "/data/saves/", the folder "slot1", the file "player" and the default
    // extension, the result is "/data/saves/slot1/player.save".
    return GetSubFolderPath(subFolderName) + fileName + extension;
}

} // namespace Tavrin::Saving::Runtime

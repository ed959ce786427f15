#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Serialization/NrbfFormatter.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"

namespace Tavrin::Saving::Runtime {

// A save file that is there but could not be read (no permission, an I/O error): not damage, so
// the file stays where it is.
class SaveReadError : public Engine::Error {
public:
    using Error::Error;
};

// The shared serializer of save files, the save system's log and its file and folder routines.
class SaveSystem::Core {
public:
    using SerializationType = Runtime::SerializationType;

    /// Largest save file that is read; anything bigger is not a save.
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{256} << 20;

    // The shared serializer, made on first use: the names of SavedTypeNames, the surrogates of the
    // engine's vectors and rotation (in that order), the binder and the adapted values of records.
    static Engine::Nrbf::Formatter& Formatter();

    // "Invalid serialization type" for any type but Binary.
    static void CheckSerializationType(SerializationType type);
    // One object graph; "Invalid serialization type" for any type but Binary.
    static void Serialize(SerializationType type, std::vector<std::uint8_t>& stream, const std::any& obj);
    static std::any Deserialize(SerializationType type, std::span<const std::uint8_t> stream);
    // The same; notes gets a line per record whose member names fit its type only in part.
    static std::any Deserialize(SerializationType type, std::span<const std::uint8_t> stream,
                                std::vector<std::string>& notes);
    // The binder asset whose Binder maps old type names on reading; null for none.
    static void SetSerializationBinder(SerializationBinderObject* binder);

    // "SaveSystem: {message}" at the level.
    static void Log(const std::string& message, Engine::LogType level = Engine::LogType::Log);

    // Writes the bytes to a temporary file beside the target, flushes it to the disk and renames it
    // over the target, so the old file stays whole until the new one is. Something other than a
    // file at the usual temporary path (a leftover folder, a link) is passed by, never written through.
    static void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes);
    // SaveReadError when the file is there but cannot be read.
    static std::vector<std::uint8_t> ReadFile(const std::string& path);
    // Renames a file that could not be read out of the way; returns its new path.
    static std::string SetAside(const std::string& path);
    // Copies a file that was read only in part beside it; returns the copy's path.
    static std::string KeepCopy(const std::string& path);
    // What stands at the path when it is neither missing nor a regular file (or a link to one):
    // "a folder", "a pipe", "a device", ...; empty otherwise.
    static std::string OddPathKind(const std::string& path);

    static void CreateFolder(const std::string& path);
    static bool FolderExists(const std::string& path);
    // Creates the target and copies each file directly inside the source into it, never overwriting.
    static void CopyFolderWithFiles(const std::string& source, const std::string& target);
    static void RenameFolder(const std::string& source, const std::string& target);
    static std::string GenerateUniqueName();
    static void AddSurrogate(Engine::Nrbf::SurrogateSelector& selector,
                             std::shared_ptr<const Engine::Nrbf::Surrogate> surrogate);
};

} // namespace Tavrin::Saving::Runtime

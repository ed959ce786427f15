#pragma once

#include <string>

namespace Tavrin::Saving::Runtime {

// The format of save files (SaveSystem::Core::SerializationType).
enum class SerializationType { Binary = 0 };

// The root folder of the saves (SaveSystem::Path).
struct SavePath {
    enum class PathType { PersistentDataPath = 0 };
    static constexpr const char* SAVE_FOLDER = "/saves/";

    /// Which root the saves lie under.
    PathType _type = PathType::PersistentDataPath;

    // The application's private storage folder followed by "/saves/".
    std::string ToString() const;
};

// Where and how the save files are written.
struct DirectorySettings {
    /// The root folder of every slot.
    SavePath path;
    /// Extension of every save file.
    std::string extension = ".save";
    /// Format of the files.
    SerializationType serializationType = SerializationType::Binary;

    std::string RootPath() const { return path.ToString(); }
    std::string GetSubFolderPath(const std::string& subfolderName) const;
    std::string GetFilePath(const std::string& subFolderName, const std::string& fileName) const;
    // The name with one trailing "/".
    static std::string FormatFolderName(const std::string& name);
};

} // namespace Tavrin::Saving::Runtime

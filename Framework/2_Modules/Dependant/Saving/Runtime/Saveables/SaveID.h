#pragma once

#include <string>

namespace Tavrin::Saving::Runtime {

// The identifier of a save: a generated GUID or a user-given id. It names the save's file.
class SaveID {
public:
    enum class IDType { GUID = 0, SaveID = 1 };

    // A user-given id (empty for now) with a fresh GUID beside it.
    SaveID();
    // The user-given id; no GUID.
    SaveID(std::string id);
    SaveID(const SaveID&) = default;
    SaveID& operator=(const SaveID&) = default;

    void GenerateGUID() { _GUID = NewGUID(); }
    // 36 lower-case hexadecimal characters with hyphens (8-4-4-4-12).
    static std::string NewGUID();

    // The GUID or the user-given id, by idType.
    std::string ToString() const { return idType == IDType::GUID ? _GUID : _saveID; }
    operator std::string() const { return ToString(); }

    // An editor hook; nothing at run time.
    static void Validate(const SaveID& /*id*/, const void* /*owner*/) {}

    /// Which of the two identifiers names the save.
    IDType idType = IDType::SaveID;
    /// The user-given identifier.
    std::string _saveID;
    /// The generated identifier.
    std::string _GUID;
};

} // namespace Tavrin::Saving::Runtime

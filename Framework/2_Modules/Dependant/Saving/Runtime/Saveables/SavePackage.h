#pragma once

#include <vector>

#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/AdaptableSave.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Tavrin::Saving::Runtime {

// Several saves stored in one file, one entry per sub-save. Sub-saves have no files of their own.
class SavePackage : public AdaptableSave {
public:
    // Registers itself, then every sub-save; true only when all succeeded (all are tried).
    bool Register(Runtime::SaveSystem& saveSystem) override;
    // A sub-save the file had no entry for counts as not loaded.
    void SetLoadState(bool state) override;
    void LoadDefault() override;
    std::vector<Entry> Serialize() override;
    void Deserialize(std::vector<Entry> entries) override;

    const std::vector<SaveableBase*>& SubSaves() const { return _subSaves; }
    std::vector<SaveableBase*>& SubSaves() { return _subSaves; }

    static void Reflect(Engine::TypeBuilder<SavePackage>& type);

private:
    bool Stored(const SaveableBase* sub) const;
    bool FellBack(const SaveableBase* sub) const;

    /// The saves stored in this package's file.
    std::vector<SaveableBase*> _subSaves;
    // The sub-saves the last read of the file found no entry for.
    std::vector<const SaveableBase*> _fellBack;
};

} // namespace Tavrin::Saving::Runtime

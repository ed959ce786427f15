#pragma once

#include "Engine/Core/Asset.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/Cancellers/IAudioEventCanceller.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Tavrin::Core::Runtime::Audio {

// A canceller authored as a data asset, so presets can carry it. Its state is never saved.
class AudioCancellerObject final : public Engine::Asset, public IAudioEventCanceller {
public:
    static constexpr const char* MenuPath = "Tavrin/Audio/";
    static constexpr const char* FileName = "AudioCanceller";

    bool Cancelled() const override { return _cancelled; }
    void Cancel() override { _cancelled = true; }
    void Restore() override { _cancelled = false; }

    static void Reflect(Engine::TypeBuilder<AudioCancellerObject>& type);

private:
    bool _cancelled = false;
};

} // namespace Tavrin::Core::Runtime::Audio

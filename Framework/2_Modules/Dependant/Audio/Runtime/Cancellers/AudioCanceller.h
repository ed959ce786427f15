#pragma once

#include "Framework/2_Modules/Dependant/Audio/Runtime/Cancellers/IAudioEventCanceller.h"

namespace Tavrin::Core::Runtime::Audio {

// A canceller owned by code; it must outlive the sounds that carry it.
class AudioCanceller final : public IAudioEventCanceller {
public:
    bool Cancelled() const override { return _cancelled; }
    void Cancel() override { _cancelled = true; }
    void Restore() override { _cancelled = false; }

private:
    bool _cancelled = false;
};

} // namespace Tavrin::Core::Runtime::Audio

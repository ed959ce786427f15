#pragma once

namespace Tavrin::Core::Runtime::Audio {

// Fired by game code to stop every sound linked to it; the sweep that used it restores it.
class IAudioEventCanceller {
public:
    virtual ~IAudioEventCanceller() = default;
    virtual bool Cancelled() const = 0;
    virtual void Cancel() = 0;
    virtual void Restore() = 0;
};

} // namespace Tavrin::Core::Runtime::Audio

#pragma once

namespace Tavrin::Common::Runtime {

// Something that can be picked at random in proportion to its weight.
class IRandomWeighted {
public:
    virtual ~IRandomWeighted() = default;
    virtual int RandomizeWeight() const = 0;
};

} // namespace Tavrin::Common::Runtime

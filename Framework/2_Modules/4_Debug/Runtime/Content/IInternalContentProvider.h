#pragma once

namespace Tavrin::Core::Runtime::Debugging {

// A provider with content of the framework's own, built by the panel before PopulateContent.
class IInternalContentProvider {
public:
    virtual ~IInternalContentProvider() = default;
    virtual void PopulateInternalContent() = 0;
};

} // namespace Tavrin::Core::Runtime::Debugging

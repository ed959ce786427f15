#pragma once

#include <string>

namespace Tavrin::MVVM::Runtime {

// A value that chooses the text a dynamic text shows for it instead of its own text form.
class IDynamicTextStringSelector {
public:
    virtual ~IDynamicTextStringSelector() = default;
    virtual std::string GetTextApplicatorString() const = 0;
};

} // namespace Tavrin::MVVM::Runtime

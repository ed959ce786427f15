#pragma once

#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentRequest.h"

namespace Tavrin::SharedContents::Runtime {

class ShareContentExtensions {
public:
    // The member behind the reference when it is a shared element's property, else null.
    static SharedContentElementProperty* GetShareContentMember(const SharedContentReference& property) {
        return dynamic_cast<SharedContentElementProperty*>(property.Reference());
    }
};

} // namespace Tavrin::SharedContents::Runtime

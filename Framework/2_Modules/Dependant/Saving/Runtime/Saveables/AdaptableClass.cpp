#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/AdaptableClass.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Serialization/SaveGraph.h"

namespace Tavrin::Saving::Runtime {

void AdaptableClass::SetDefaultValue() {
    const SavedType* type = SavedTypes::Instance().Find(typeid(*this));
    if (!type) {
        return;
    }
    // The registered accessors take the most-derived record.
    void* self = dynamic_cast<void*>(this);
    for (const SavedMember& member : type->members) {
        if (member.kind == SavedMemberKind::Field && member.adapted) {
            member.set(self, member.adapted->value);
        }
        if (!member.provider) {
            continue;
        }
        if (member.kind == SavedMemberKind::Other || !member.get) {
            throw Engine::InvalidOperationError("Wrong member type");
        }
        const SavedMember* target = type->FindMember(member.provider->targetFieldName);
        if (!target || target->kind != SavedMemberKind::Field || !target->isPublic || !target->set) {
            throw Engine::NotFoundError(fmt::format("{0} has no public field {1}", type->typeName,
                                                    member.provider->targetFieldName));
        }
        target->set(self, member.get(self));
    }
}

} // namespace Tavrin::Saving::Runtime

#pragma once

#include <memory>
#include <vector>

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/Abstraction/IDataModelMember.h"

namespace Tavrin::MVVM::Runtime {

class DataModelMemberReference;
class IValueProvider;
template <typename T>
class Property;

// One re-targetable reference as a binding pass sees it.
class IMemberReference {
public:
    virtual ~IMemberReference() = default;
    virtual bool AllowNull() const = 0;
    virtual void Set(IDataModelMember* member) = 0;
    virtual IDataModelMember* Get() const = 0;
};

using MemberReferences = std::vector<std::unique_ptr<IMemberReference>>;

// A member reference field.
class DefualtReference final : public IMemberReference {
public:
    explicit DefualtReference(DataModelMemberReference& reference) : _reference(&reference) {}
    bool AllowNull() const override { return false; }
    void Set(IDataModelMember* member) override;
    IDataModelMember* Get() const override;

private:
    DataModelMemberReference* _reference;
};

// A value provider: only a property-mode provider takes part; it re-targets the provider's own
// (shared) property object.
class ValueProviderReference final : public IMemberReference {
public:
    explicit ValueProviderReference(const IValueProvider& provider);
    bool AllowNull() const override { return !_inPropertyMode; }
    void Set(IDataModelMember* member) override;
    IDataModelMember* Get() const override;

private:
    Property<void>* _property = nullptr;
    bool _inPropertyMode = false;
};

// Stands for a marked value that is neither a reference nor a provider.
class InvalidReference final : public IMemberReference {
public:
    bool AllowNull() const override;
    void Set(IDataModelMember* member) override;
    IDataModelMember* Get() const override;
};

} // namespace Tavrin::MVVM::Runtime

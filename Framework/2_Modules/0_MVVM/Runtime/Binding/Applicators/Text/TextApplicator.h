#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Graphic.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/DataModelApplicator.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/DynamicText.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/NumbersFormatter.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Tavrin::MVVM::Runtime::Applicators {

// Shows model values inside a text element: each entry's wildcard in the authored text is replaced
// by its property's value, numbers formatted and, when smooth, animated toward each new value.
class TextApplicator : public DataModelApplicator {
public:
    struct Entry {
        /// Source of data.
        Property<> property;
        /// The part of the authored text replaced; empty means the whole text.
        std::string wildcard;
        /// Animate a number toward each new value.
        bool smooth = false;
        /// Fraction digits a number shows at most (0 to 6).
        std::int32_t maxDigitsAfterPoint = 0;
    };

    const std::string& Text() const;
    const std::shared_ptr<NumbersFormatter>& Formatter() const { return _formatter; }
    void SetFormatter(std::shared_ptr<NumbersFormatter> formatter);

    // Value of the first dynamic block, shown at once.
    void SetValue(const std::any& value) { SetValue(0, value, true); }
    void SetValue(std::int32_t dynamicBlockIndex, const std::any& value, bool immediate);

    void BeforeModelBinded() override { Unsubscribe(); }
    MemberReferences GetUsedMembers() override;
    void AfterModelBinded() override;

    // The member is alive and holds a 32- or 64-bit integer or float.
    static bool IsNumberProperty(const Property<>& property);

    // Missing when the template could not be built (a wildcard absent from the text); the
    // applicator then leaves the element as authored and ignores values.
    const DynamicText* GetDynamicText() const { return _dynamicText.get(); }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::vector<Entry> _textParts;
    Engine::Ref<Engine::Text> _text;
    /// Sometimes its usefull to render text additionaly into different component.
    Engine::Ref<Engine::Text> _textDuplicate;
    LerpSettings _lerpSettings;
    /// BigNumbersFormatter will format big numbers by adding K, M, B postfixes.
    bool _useBigNumbersFormatter = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Subscribe();
    void Unsubscribe();
    void SendValues();
    void OnValueChanged() { SendValues(); }
    void Show();

    std::shared_ptr<NumbersFormatter> _formatter;
    std::string _defaultText;
    std::unique_ptr<DynamicText> _dynamicText;
};

} // namespace Tavrin::MVVM::Runtime::Applicators

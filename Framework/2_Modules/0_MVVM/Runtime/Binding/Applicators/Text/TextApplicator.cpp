/*
 * Fills an authored UI text with live model values. In play mode OnCreate turns the text into a
 * template with one dynamic block per entry, and block k always belongs to _textParts[k]. Binding
 * and enabling both subscribe to the referenced properties and send their current values, and a
 * change in one property sends them all again. When the template raises Changed, Show copies its
 * output into the element and the optional duplicate. Without a template, as outside play mode,
 * incoming values are dropped.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/TextApplicator.h"

#include <typeindex>

#include "Engine/Core/Time.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/BigNumbersFormatter.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/BindingUtil.h"

namespace Tavrin::MVVM::Runtime::Applicators {

namespace {
// The match is on the exact type: a bool, a 16-bit integer or an enum is not listed, so its entry
// becomes a plain block without digits or smoothing.
const std::type_index NumberTypes[] = {typeid(float), typeid(std::int32_t), typeid(double),
                                       typeid(std::int64_t)};
} // namespace

const std::string& TextApplicator::Text() const {
    // The function returns a reference, so a missing element needs a string that outlives the
    // call.
    static const std::string none;
    const Engine::Text* text = _text.Get();
    return text ? text->GetText() : none;
}

void TextApplicator::SetFormatter(std::shared_ptr<NumbersFormatter> formatter) {
    // OnCreate assigns a formatter of its own, so a custom one has to be set after creation to
    // last.
    _formatter = std::move(formatter);
    if (Engine::Platform::IsPlaying() && _dynamicText) {
        _dynamicText->SetFormatter(_formatter);
    }
}

void TextApplicator::SetValue(std::int32_t dynamicBlockIndex, const std::any& value, bool immediate) {
    if (!_dynamicText) {
        return;
    }
    _dynamicText->SetBlockValue(dynamicBlockIndex, value, immediate);
    _dynamicText->Update();
}

bool TextApplicator::IsNumberProperty(const Property<>& property) {
    const DataModelProperty<void>* member = property.Member();
    if (!member) {
        return false;
    }
    // The type comes from the bound member, not from its current value, so OnCreate can classify
    // an entry before any value arrives. An entry whose member is gone counts as not a number.
    const std::type_index type = member->GetGenericType();
    for (const std::type_index& number : NumberTypes) {
        if (type == number) {
            return true;
        }
    }
    return false;
}

MemberReferences TextApplicator::GetUsedMembers() {
    MemberReferences out;
    for (Entry& e : _textParts) {
        if (e.property.HasReference()) {
            out.push_back(BindingUtil::GetReference(&e.property));
        }
    }
    return out;
}

void TextApplicator::AfterModelBinded() {
    // Subscribing comes first, then the current values are sent, because a property that does not
    // change after binding would otherwise never reach the text.
    Subscribe();
    SendValues();
}

void TextApplicator::OnCreate() {
    if (!Engine::Platform::IsPlaying()) {
        return;
    }
    if (_useBigNumbersFormatter) {
        _formatter = std::make_shared<BigNumbersFormatter>();
    } else {
        _formatter = std::make_shared<NumbersFormatter>();
    }
    // Taken before the template writes anything, so this is the authored text. It also serves as
    // the wildcard of entries that name none: with the text "100" and an empty wildcard, all of
    // "100" is replaced.
    _defaultText = Text();
    std::vector<DynamicText::TextBlockDefenition> definitions;
    definitions.reserve(_textParts.size());
    // Entries without a reference get a definition too; skipping one would shift the block indices
    // that SendValues relies on.
    for (const Entry& e : _textParts) {
        const std::string& wildcard = e.wildcard.empty() ? _defaultText : e.wildcard;
        if (IsNumberProperty(e.property)) {
            definitions.emplace_back(true, wildcard, e.maxDigitsAfterPoint, e.smooth);
        } else {
            definitions.emplace_back(false, wildcard, 0, false);
        }
    }
    // A wildcard missing from the text throws here and the error is logged; the applicator stays
    // without a template and every later value is ignored.
    auto made = std::make_unique<DynamicText>(_defaultText, definitions, &_lerpSettings, _formatter);
    // Show reads through _dynamicText, so Changed must not fire before the assignment below.
    // Moving the pointer leaves the template at the same address.
    made->Changed.Subscribe<&TextApplicator::Show>(this);
    _dynamicText = std::move(made);
}

void TextApplicator::OnDestroy() {
    _dynamicText.reset();
}

void TextApplicator::OnEnabled() {
    if (Engine::Platform::IsPlaying()) {
        // Changes made while disabled had no listener here, so enabling sends the present values
        // as well as subscribing.
        Subscribe();
        SendValues();
    }
}

void TextApplicator::OnDisabled() {
    if (Engine::Platform::IsPlaying()) {
        Unsubscribe();
    }
}

void TextApplicator::OnUpdate() {
    if (_dynamicText) {
        _dynamicText->Update(_lerpSettings.ignoreTimescale ? Engine::Time::UnscaledDelta()
                                                           : Engine::Time::Delta());
    }
}

void TextApplicator::Subscribe() {
    for (Entry& e : _textParts) {
        if (e.property.HasReference()) {
            e.property.VoidValueChanged().Subscribe<&TextApplicator::OnValueChanged>(this);
        }
    }
}

void TextApplicator::Unsubscribe() {
    for (Entry& e : _textParts) {
        if (e.property.HasReference()) {
            e.property.VoidValueChanged().Unsubscribe<&TextApplicator::OnValueChanged>(this);
        }
    }
}

void TextApplicator::SendValues() {
    if (!_dynamicText) {
        return;
    }
    for (std::size_t k = 0; k < _textParts.size(); ++k) {
        const Property<>& p = _textParts[k].property;
        // The index still advances past an entry without a reference: if only the second of three
        // lacks one, blocks 0 and 2 are set and block 1 is left alone.
        if (p.HasReference()) {
            _dynamicText->SetBlockValue(static_cast<std::int32_t>(k), p.ObjectValue(), false);
        }
    }
    // One update after the loop covers all the blocks set above.
    _dynamicText->Update();
}

void TextApplicator::Show() {
    const std::string& output = _dynamicText->Output();
    if (Engine::Text* text = _text.Get()) {
        text->SetText(output);
    }
    // The two targets are resolved separately, so either may be missing while the other is still
    // written.
    if (Engine::Text* duplicate = _textDuplicate.Get()) {
        duplicate->SetText(output);
    }
}

ENGINE_REFLECT(TextApplicator::Entry) {
    using E = TextApplicator::Entry;
    type.Name("Tavrin.MVVM.Runtime.Applicators.TextApplicator.Entry")
        .Module("Tavrin.MVVM.Runtime")
        .Field("property", &E::property)
        .Field("wildcard", &E::wildcard)
        .Field("smooth", &E::smooth)
        .Field("maxDigitsAfterPoint", &E::maxDigitsAfterPoint);
}

ENGINE_REFLECT(TextApplicator) {
    using T = TextApplicator;
    type.Name("Tavrin.MVVM.Runtime.Applicators.TextApplicator")
        .Module("Tavrin.MVVM.Runtime")
        .Base<DataModelApplicator>()
        .Field("_textParts", &T::_textParts)
        .Field("_text", &T::_text)
        .Field("_textDuplicate", &T::_textDuplicate)
        .Field("_lerpSettings", &T::_lerpSettings)
        .Field("_useBigNumbersFormatter", &T::_useBigNumbersFormatter);
}

} // namespace Tavrin::MVVM::Runtime::Applicators

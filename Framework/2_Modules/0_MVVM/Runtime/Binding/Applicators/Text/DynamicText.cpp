/*
 * Cuts a template text into static pieces and dynamic blocks in the constructor, then refills the
 * dynamic blocks and joins all pieces again. A value is first turned into text; a number block
 * parses that text into its Lerper's target, and GetValue formats the Lerper's current value.
 * Update() rebuilds the output and raises Changed, while Update(float) advances the Lerpers and
 * rebuilds only if one reports a change. The block list and the index from definition to block are
 * borrowed from pools for the lifetime of the object.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/DynamicText.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Object.h"
#include "Engine/Pooling/ObjectPool.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/IDynamicTextStringSelector.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/NumberText.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/ValueTraits.h"

namespace Tavrin::MVVM::Runtime {

namespace {

using BlockList = Engine::ListPool<DynamicText::TextBlock>;
using BlockIndex = Engine::DictionaryPool<std::int32_t, std::int32_t>;

const DataModelApplicator::LerpSettings& Settings(const DataModelApplicator::LerpSettings* s) {
    // Static, so the returned reference stays valid in every Lerper that was given no settings.
    static const DataModelApplicator::LerpSettings defaults;
    return s ? *s : defaults;
}

// any_cast matches the exact stored type, so each way of holding a selector is tried on its own.
// Null means that the value is no selector or holds a null one; SetValue then falls back to
// TextForm.
const IDynamicTextStringSelector* Selector(const std::any& value) {
    if (const auto* shared = std::any_cast<std::shared_ptr<IDynamicTextStringSelector>>(&value)) {
        return shared->get();
    }
    if (const auto* shared = std::any_cast<std::shared_ptr<const IDynamicTextStringSelector>>(&value)) {
        return shared->get();
    }
    if (const auto* ref = std::any_cast<Engine::Ref<Engine::Object>>(&value)) {
        return dynamic_cast<const IDynamicTextStringSelector*>(ref->Get());
    }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Lerper

DynamicText::Lerper::Lerper(const LerpSettings* lerpSettings, std::int32_t digitsAfterPoint, bool smooth)
    : _lerpSettings(&Settings(lerpSettings)), _smooth(smooth), _maxDigitsAfterPoint(digitsAfterPoint) {}

void DynamicText::Lerper::SetTargetValue(double v) {
    // A new target starts from the number shown now, so a change in the middle of an animation
    // does not jump back.
    _start = _current;
    _elapsedTime = 0;
    _target = v;
    Update(0);
    // Without easing, Update returns before it touches _current, so the jump has to be made here.
    if (!_smooth || !(_lerpSettings->smoothTime > 0)) {
        _current = v;
    }
}

void DynamicText::Lerper::CompleteLerp() {
    _current = _target;
    // Marks the animation as over; otherwise the next Update would ease again from _start.
    _elapsedTime = Duration();
}

bool DynamicText::Lerper::Update(float delta) {
    if (!_smooth) {
        return false;
    }
    const float smoothTime = _lerpSettings->smoothTime;
    if (_elapsedTime >= smoothTime) {
        return false;
    }
    _elapsedTime += delta;
    const double a = _lerpSettings->Progress(_elapsedTime);
    const double next = _start + (_target - _start) * a;
    // With one digit after the point eps is 0.1: going from 0 to 1, a next of 0.06 is held back
    // and a later 0.12 is taken. Held steps are not lost, because next is computed from _start and
    // not from _current. The step that reaches the end is taken whatever its size.
    const float eps = std::pow(0.1f, static_cast<float>(_maxDigitsAfterPoint));
    // Steps smaller than the shown precision would rebuild the text for nothing.
    if (std::fabs(next - _current) > eps || _elapsedTime >= Duration()) {
        _current = next;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// TextBlock

DynamicText::TextBlock DynamicText::TextBlock::Static(std::string value) {
    TextBlock b;
    b._value = std::move(value);
    return b;
}

DynamicText::TextBlock DynamicText::TextBlock::DynamicText() {
    TextBlock b;
    b._isDynamic = true;
    return b;
}

DynamicText::TextBlock DynamicText::TextBlock::DynamicNumber(Lerper lerper, Formatter formatter) {
    TextBlock b;
    b._isDynamic = true;
    b._isNumber = true;
    // Number blocks alone hold a Lerper, and NumberLerper() dereferences it unchecked, so callers
    // test IsNumber first. Each block has its own copy and so its own animation.
    b._lerper.emplace(lerper);
    b.formatter = std::move(formatter);
    return b;
}

// Only stores the value; the output stays as it was until DynamicText::Update() runs or an
// animation step rebuilds it. A selector's text takes precedence over the value's own text form,
// for number blocks too.
void DynamicText::TextBlock::SetValue(const std::any& value, bool immediate) {
    if (!_isDynamic) {
        throw Engine::NotSupportedError("Specified method is not supported.");
    }
    std::optional<std::string> text;
    if (const IDynamicTextStringSelector* selector = Selector(value)) {
        text = selector->GetTextApplicatorString();
    } else {
        text = TextForm(value);
    }
    if (!_isNumber) {
        // A missing value empties a text block, whereas a number block refuses it below.
        _value = text.value_or(std::string());
        return;
    }
    if (!text) {
        throw Engine::ArgumentNullError("s");
    }
    // Text form and parser use the same culture, so a float's decimal separator is read back
    // correctly. Parsing happens before the call, so text that is no number throws and leaves the
    // old target in place.
    _lerper->SetTargetValue(Applicators::NumberText::ParseDouble(*text, Engine::Culture::Current()));
    if (immediate) {
        _lerper->CompleteLerp();
    }
}

std::string DynamicText::TextBlock::GetValue() const {
    if (!_isNumber) {
        return _value;
    }
    // A missing formatter is noticed only when the text is built, so SetFormatter may supply it
    // after construction.
    if (!formatter) {
        throw Engine::NullReferenceError();
    }
    return formatter->Format(_lerper->Current(), _lerper->MaxDigitsAfterPoint());
}

// ---------------------------------------------------------------------------------------------
// DynamicText

DynamicText::DynamicText(std::string_view originalText, const std::vector<TextBlockDefenition>& blocks,
                         const LerpSettings* settings, Formatter formatter)
    : _textBlocks(BlockList::Get()), _dynamicBlockToIndex(BlockIndex::Get()) {
    // The destructor does not run when a constructor throws, so the pooled containers have to go
    // back in the handler below.
    try {
        struct Found {
            std::size_t position, length;
            std::int32_t definition;
        };
        std::vector<Found> found;
        found.reserve(blocks.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const std::string& wildcard = blocks[i].wildcart;
            const std::size_t p = originalText.find(wildcard);
            if (p == std::string_view::npos) {
                throw Engine::Error("Wildcart " + wildcard + " not defined");
            }
            found.push_back({p, wildcard.size(), static_cast<std::int32_t>(i)});
        }
        // Cutting runs from left to right while definitions may come in any order. For the text
        // a{x}b{y} with {y} defined first, the pieces are a, {x}, b, {y}, and the index maps
        // definition 0 to piece 3 and definition 1 to piece 1.
        std::stable_sort(found.begin(), found.end(),
                         [](const Found& a, const Found& b) { return a.position < b.position; });
        std::size_t start = 0;
        for (const Found& f : found) {
            // The previous wildcard reaches past this one's start. The unsigned subtraction below
            // would wrap around, so this is tested first. A wildcard listed twice ends here as
            // well, since both searches find the same position.
            if (f.position < start) {
                throw Engine::OutOfRangeError("Length cannot be less than zero. (Parameter 'length')");
            }
            // Adjacent wildcards, or one at the very start, leave no empty static piece.
            if (f.position > start) {
                _textBlocks->push_back(
                    TextBlock::Static(std::string(originalText.substr(start, f.position - start))));
            }
            // Each block takes the settings and, later, the values of its own definition, so
            // entries may be listed in any order.
            const TextBlockDefenition& d = blocks[static_cast<std::size_t>(f.definition)];
            if (d.isNumber) {
                _textBlocks->push_back(
                    TextBlock::DynamicNumber(Lerper(settings, d.digitsAfterPoint, d.smooth), formatter));
            } else {
                _textBlocks->push_back(TextBlock::DynamicText());
            }
            (*_dynamicBlockToIndex)[f.definition] = static_cast<std::int32_t>(_textBlocks->size() - 1);
            start = f.position + f.length;
        }
        if (start < originalText.size()) {
            _textBlocks->push_back(TextBlock::Static(std::string(originalText.substr(start))));
        }
    } catch (...) {
        BlockList::Release(_textBlocks);
        BlockIndex::Release(_dynamicBlockToIndex);
        throw;
    }
}

DynamicText::~DynamicText() {
    // The containers belong to the pools and are returned, not deleted; copying is disabled, so
    // they go back once.
    BlockList::Release(_textBlocks);
    BlockIndex::Release(_dynamicBlockToIndex);
}

// The reference points into the block list, which does not grow after construction.
DynamicText::TextBlock& DynamicText::DynamicBlock(std::int32_t dynamicBlockIndex) {
    const auto it = _dynamicBlockToIndex->find(dynamicBlockIndex);
    if (it == _dynamicBlockToIndex->end()) {
        throw Engine::NotFoundError(
            fmt::format("The given key '{0}' was not present in the dictionary.", dynamicBlockIndex));
    }
    return (*_textBlocks)[static_cast<std::size_t>(it->second)];
}

void DynamicText::SetBlockValue(std::int32_t dynamicBlockIndex, const std::any& value, bool immediate) {
    DynamicBlock(dynamicBlockIndex).SetValue(value, immediate);
}

void DynamicText::SetBlocksValues(const std::vector<std::any>& values) {
    // Values are stored before the count is checked. With too many, the first surplus index throws
    // NotFoundError; with too few, the check below throws ArgumentError. Either way the blocks
    // already reached keep their new values and the output is not rebuilt.
    for (std::size_t k = 0; k < values.size(); ++k) {
        SetBlockValue(static_cast<std::int32_t>(k), values[k], false);
    }
    if (values.size() != _dynamicBlockToIndex->size()) {
        throw Engine::ArgumentError(
            fmt::format("DynamicText initialized with {0} dynamic blocks, but updated with {1}",
                        _dynamicBlockToIndex->size(), values.size()));
    }
    Update();
}

// All number blocks share the one formatter. The new format shows from the next rebuild on.
void DynamicText::SetFormatter(const Formatter& formatter) {
    for (TextBlock& b : *_textBlocks) {
        if (b.IsNumber()) {
            b.formatter = formatter;
        }
    }
}

void DynamicText::Update() {
    _stringBuilder.clear();
    for (const TextBlock& b : *_textBlocks) {
        _stringBuilder += b.GetValue();
    }
    // Assigned only once all pieces are joined: if a block throws, the old output stays, and
    // handlers of Changed read the finished text.
    _output = _stringBuilder;
    Changed.Raise();
}

void DynamicText::Update(float delta) {
    bool changed = false;
    // Number blocks are always dynamic, so the blocks themselves are walked, not the index.
    for (TextBlock& b : *_textBlocks) {
        if (b.IsNumber()) {
            // The compound assignment does not short-circuit, so every Lerper advances even after
            // one has reported a change, and one rebuild covers them all.
            changed |= b.NumberLerper().Update(delta);
        }
    }
    if (changed) {
        Update();
    }
}

// Types are matched exactly, without conversion: an unsigned integer, for example, matches no
// branch and ends up as its type name.
std::optional<std::string> DynamicText::TextForm(const std::any& value) {
    if (!value.has_value()) {
        return std::nullopt;
    }
    const Engine::Culture& culture = Engine::Culture::Current();
    if (const auto* v = std::any_cast<std::string>(&value)) {
        return *v;
    }
    if (const auto* v = std::any_cast<NullableString>(&value)) {
        return *v;
    }
    if (const auto* v = std::any_cast<const char*>(&value)) {
        // A null pointer counts as no value, which differs from an empty string: a number block
        // reports a missing argument for the former and a format error for the latter.
        return *v ? std::optional<std::string>(*v) : std::nullopt;
    }
    if (const auto* v = std::any_cast<std::int32_t>(&value)) {
        return std::to_string(*v);
    }
    if (const auto* v = std::any_cast<std::int64_t>(&value)) {
        return std::to_string(*v);
    }
    if (const auto* v = std::any_cast<float>(&value)) {
        return Applicators::NumberText::General(*v, culture);
    }
    if (const auto* v = std::any_cast<double>(&value)) {
        return Applicators::NumberText::General(*v, culture);
    }
    if (const auto* v = std::any_cast<bool>(&value)) {
        return std::string(*v ? "True" : "False");
    }
    if (const auto* v = std::any_cast<Engine::Ref<Engine::Object>>(&value)) {
        return v->Get() ? std::optional<std::string>(v->Get()->ToString()) : std::nullopt;
    }
    // Other values show their type, as an object without a text of its own does.
    return Engine::TypeRegistry::DemangledName(std::type_index(value.type()));
}

} // namespace Tavrin::MVVM::Runtime

#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/DataModelApplicator.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/NumbersFormatter.h"

namespace Tavrin::MVVM::Runtime {

// A text template: the authored text cut into static pieces and dynamic blocks (one per wildcard),
// joined again into Output whenever a block changes. Dynamic block k belongs to the k-th definition
// given, wherever its wildcard stands in the text.
class DynamicText {
public:
    using LerpSettings = DataModelApplicator::LerpSettings;
    using Formatter = std::shared_ptr<Applicators::NumbersFormatter>;

    struct TextBlockDefenition {
        TextBlockDefenition(bool isNumber, std::string wildcart, std::int32_t digitsAfterPoint, bool smooth)
            : wildcart(std::move(wildcart)), isNumber(isNumber), digitsAfterPoint(digitsAfterPoint),
              smooth(smooth) {}
        std::string wildcart;
        bool isNumber;
        std::int32_t digitsAfterPoint;
        bool smooth;
    };

    // Eases a shown number toward its target; a non-smooth number jumps.
    class Lerper {
    public:
        // The settings belong to the applicator and outlive the lerper.
        Lerper(const LerpSettings* lerpSettings, std::int32_t digitsAfterPoint, bool smooth);

        double TargetValue() const { return _target; }
        void SetTargetValue(double v);
        void CompleteLerp();
        // Whether Current changed by more than the shown precision, or the animation ended.
        bool Update(float delta);
        double Current() const { return _current; }
        std::int32_t MaxDigitsAfterPoint() const { return _maxDigitsAfterPoint; }

    private:
        float Duration() const { return _smooth ? _lerpSettings->smoothTime : 0.0f; }

        double _start = 0, _target = 0;
        float _elapsedTime = 0;
        const LerpSettings* _lerpSettings;
        bool _smooth;
        double _current = 0;
        std::int32_t _maxDigitsAfterPoint;
    };

    class TextBlock {
    public:
        static TextBlock Static(std::string value);
        static TextBlock DynamicText();
        static TextBlock DynamicNumber(Lerper lerper, Formatter formatter);

        // Static blocks refuse values; number blocks read the value's text as a number in the
        // current culture.
        void SetValue(const std::any& value, bool immediate);
        std::string GetValue() const;

        bool IsDynamic() const { return _isDynamic; }
        bool IsNumber() const { return _isNumber; }
        Lerper& NumberLerper() { return *_lerper; }
        const Lerper& NumberLerper() const { return *_lerper; }
        Formatter formatter;

    private:
        std::string _value;
        bool _isDynamic = false;
        bool _isNumber = false;
        std::optional<Lerper> _lerper;
    };

    // Fails with "Wildcart <w> not defined" for a wildcard absent from the text, and with an
    // out-of-range error when two wildcards overlap or one is given twice.
    DynamicText(std::string_view originalText, const std::vector<TextBlockDefenition>& blocks,
                const LerpSettings* settings, Formatter formatter);
    ~DynamicText();
    DynamicText(const DynamicText&) = delete;
    DynamicText& operator=(const DynamicText&) = delete;

    void SetBlockValue(std::int32_t dynamicBlockIndex, const std::any& value, bool immediate);
    // Value k goes to dynamic block k; the output is rebuilt only when every block got one.
    void SetBlocksValues(const std::vector<std::any>& values);
    void SetFormatter(const Formatter& formatter);
    // Rebuilds the output.
    void Update();
    // Advances the number animations; rebuilds when a shown number moved.
    void Update(float delta);

    const std::string& Output() const { return _output; }
    std::int32_t DynamicBlockCount() const { return static_cast<std::int32_t>(_dynamicBlockToIndex->size()); }
    const std::vector<TextBlock>& Blocks() const { return *_textBlocks; }

    Core::Runtime::MulticastEvent<> Changed;

    // The value's text in the current culture; nothing for no value.
    static std::optional<std::string> TextForm(const std::any& value);

private:
    TextBlock& DynamicBlock(std::int32_t dynamicBlockIndex);

    std::string _stringBuilder;
    std::vector<TextBlock>* _textBlocks;
    std::unordered_map<std::int32_t, std::int32_t>* _dynamicBlockToIndex;
    std::string _output;
};

} // namespace Tavrin::MVVM::Runtime

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Document/TextElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/SystemInfo/InfoEntry.h"

namespace Tavrin::Core::Runtime::Debugging {

// One titled category of the system tab: its title, a split line and one aligned row per entry.
class SystemInfoCategoryElement : public Engine::Document::VisualElement {
public:
    SystemInfoCategoryElement(const std::string& title, std::vector<InfoEntry> values);

    Engine::Document::Label& TitleLabel() const { return *_titleLabel; }
    // The rows' labels, in entry order.
    std::vector<const Engine::Document::Label*> RowLabels() const;
    // Reads every value again; a row's label changes only when its text did.
    void Refresh();

    // Each entry as "<color=#BCBCBC>title:</color>", blanks up to two past the longest title, then the value.
    static std::vector<std::string> FormatRows(const std::vector<InfoEntry>& entries);

private:
    struct InfoData {
        const InfoEntry* Entry = nullptr;
        std::shared_ptr<Engine::Document::Label> Label;
        std::string LastFormatedInfo;
    };

    std::shared_ptr<Engine::Document::Label> _titleLabel;
    std::vector<InfoEntry> _values;
    std::vector<InfoData> _elements;
};

} // namespace Tavrin::Core::Runtime::Debugging

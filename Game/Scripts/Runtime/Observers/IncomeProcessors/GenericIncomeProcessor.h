#pragma once

#include <string>

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Observers::IncomeProcessors {

class IncomeProcessorsObserver;

// One way of earning level money: what it pays and the term of its popup.
class GenericIncomeProcessor : public Engine::Reflectable {
public:
    int Income() const { return _income; }
    const std::string& Term() const { return _term; }
    void SetIncome(int income) { _income = income; }
    void SetTerm(std::string term) { _term = std::move(term); }

    /// Set by the observer before Init.
    IncomeProcessorsObserver* Observer = nullptr;

    virtual void Init() = 0;
    virtual void Destroy() = 0;

    static void Reflect(Engine::TypeBuilder<GenericIncomeProcessor>& type);

private:
    int _income = 0;
    std::string _term;
};

} // namespace Game::Scripts::Runtime::Observers::IncomeProcessors

#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/RandomGenerator.h"
#include "Framework/1_Common/Tools/Runtime/RandomWeighted/IRandomWeighted.h"

namespace Tavrin::Common::Runtime {

// Picks items with a probability of weight / total weight. T is a weighted value or a pointer to
// one. The item list is replaced, never changed in place, so an enumeration sees the list as it was
// when it began.
template <typename T>
class RandomWeightedPicker {
    using List = std::vector<T>;

public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        Iterator(std::shared_ptr<const List> items, std::size_t index)
            : m_items(std::move(items)), m_index(index) {}
        reference operator*() const { return (*m_items)[m_index]; }
        pointer operator->() const { return &(*m_items)[m_index]; }
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++m_index;
            return old;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_index == b.m_index; }

    private:
        std::shared_ptr<const List> m_items;
        std::size_t m_index = 0;
    };

    // The items as they are now; iterating it is unaffected by later changes.
    class Snapshot {
    public:
        explicit Snapshot(std::shared_ptr<const List> items) : m_items(std::move(items)) {}
        Iterator begin() const { return Iterator(m_items, 0); }
        Iterator end() const { return Iterator(m_items, m_items->size()); }

    private:
        std::shared_ptr<const List> m_items;
    };

    RandomWeightedPicker() : _items(std::make_shared<const List>()) {}
    explicit RandomWeightedPicker(std::span<const T> items)
        : _items(std::make_shared<const List>(items.begin(), items.end())) {}
    RandomWeightedPicker(std::initializer_list<T> items) : _items(std::make_shared<const List>(items)) {}

    // Draws 0..total−1 and walks the items subtracting weights; the item that takes the draw
    // below zero is picked. Nothing to pick (no items, or no positive total) is an error.
    const T& PickAnItem() {
        const List& items = *_items;
        std::int64_t total = 0;
        for (const T& item : items) {
            total += WeightOf(item);
        }
        std::int64_t r = total > 0 ? random.NextInt64(total) : 0;
        for (const T& item : items) {
            r -= WeightOf(item);
            if (r < 0) {
                return item;
            }
        }
        throw Engine::InvalidOperationError("The picker has no item with a weight to pick");
    }

    // A new generator; the same seed gives the same picks for the same items.
    void ResetRandomGenerator(std::optional<std::uint32_t> seed = std::nullopt) {
        random = Core::Runtime::RandomGenerator(seed);
    }

    int Count() const { return static_cast<int>(_items->size()); }
    bool IsReadOnly() const { return false; }
    void Add(const T& item) {
        List next = *_items;
        next.push_back(item);
        Replace(std::move(next));
    }
    void Clear() { Replace({}); }
    bool Contains(const T& item) const {
        return std::find(_items->begin(), _items->end(), item) != _items->end();
    }
    void CopyTo(std::span<T> array, int index) const {
        if (index < 0) {
            throw Engine::OutOfRangeError("The index is below 0");
        }
        if (static_cast<std::size_t>(index) + _items->size() > array.size()) {
            throw Engine::ArgumentError("The array has no room for every item");
        }
        std::copy(_items->begin(), _items->end(), array.begin() + index);
    }
    // The first equal item; later items move up one place.
    bool Remove(const T& item) {
        auto it = std::find(_items->begin(), _items->end(), item);
        if (it == _items->end()) {
            return false;
        }
        List next = *_items;
        next.erase(next.begin() + (it - _items->begin()));
        Replace(std::move(next));
        return true;
    }

    Snapshot Items() const { return Snapshot(_items); }
    Iterator begin() const { return Iterator(_items, 0); }
    Iterator end() const { return Iterator(_items, _items->size()); }

private:
    static std::int64_t WeightOf(const T& item) {
        if constexpr (std::is_pointer_v<T>) {
            return item ? item->RandomizeWeight() : 0;
        } else {
            return item.RandomizeWeight();
        }
    }
    void Replace(List next) { _items = std::make_shared<const List>(std::move(next)); }

    std::shared_ptr<const List> _items;
    Core::Runtime::RandomGenerator random;
};

} // namespace Tavrin::Common::Runtime

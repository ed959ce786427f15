/*
 * Keeps a vector behind mutators that advance a counter, and hands out iterators that remember the
 * counter as it stood when they were made. Dereferencing and incrementing compare the two and
 * throw on a difference; indexed access and iterator comparison do not. The serializer below
 * passes the elements through a plain vector and builds a new list on each read or copy.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/Serializer.h"

namespace Tavrin::MVVM::Runtime {

// The list a collection member holds. Every change bumps a version; an enumeration that sees the
// version move fails at its next step instead of reading freed storage. Iterators keep a list that
// lives in a shared_ptr alive, so replacing a member's list mid-loop is safe too.
template <typename T>
class VersionedList : public std::enable_shared_from_this<VersionedList<T>> {
public:
    using value_type = T;
    using const_reference = typename std::vector<T>::const_reference;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const_reference;
        using pointer = void;

        // Belongs to no list: it can be compared or assigned to, but not dereferenced or advanced,
        // because Check reads through m_list.
        const_iterator() = default;
        // The lock gives null for a list that no shared_ptr owns, such as a local one; iteration
        // still works, but the list must then outlive the iterator.
        const_iterator(const VersionedList* list, std::size_t index)
            : m_list(list), m_keepAlive(list->weak_from_this().lock()), m_index(index),
              m_version(list->m_version) {}

        reference operator*() const {
            Check();
            return m_list->m_items[m_index];
        }
        const_iterator& operator++() {
            Check();
            ++m_index;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        // The version is left out. A range-for over 3 items keeps its end at index 3, and if the
        // body calls push_back, the next ++ throws before this comparison is reached.
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.m_list == b.m_list && a.m_index == b.m_index;
        }

    private:
        // Looks at the version only, not at the index, so end() must still not be dereferenced.
        void Check() const {
            if (m_list->m_version != m_version) {
                throw Engine::InvalidOperationError(
                    "Collection was modified; enumeration operation may not execute.");
            }
        }

        const VersionedList* m_list = nullptr;
        std::shared_ptr<const VersionedList> m_keepAlive;
        std::size_t m_index = 0;
        std::uint64_t m_version = 0;
    };
    using iterator = const_iterator;

    VersionedList() = default;
    VersionedList(std::initializer_list<T> items) : m_items(items) {}
    explicit VersionedList(std::vector<T> items) : m_items(std::move(items)) {}
    // Takes the items only; the copy counts from version 0 and has no owner yet. Declaring this
    // constructor also suppresses the implicit move, so moving a list copies it and leaves the
    // source filled.
    VersionedList(const VersionedList& other)
        : std::enable_shared_from_this<VersionedList<T>>(), m_items(other.m_items) {}
    // Advances its own counter instead of taking the other's. Otherwise an iterator made here at
    // version 2 would still pass its check after assignment from a list that also stands at 2.
    VersionedList& operator=(const VersionedList& other) {
        if (this != &other) {
            m_items = other.m_items;
            ++m_version;
        }
        return *this;
    }

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    // Unchecked, so i must be below size(); at() throws std::out_of_range instead.
    const_reference operator[](std::size_t i) const { return m_items[i]; }
    const_reference at(std::size_t i) const { return m_items.at(i); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_items.size()); }
    // The elements as a plain vector; its iterators are unchecked.
    const std::vector<T>& Items() const { return m_items; }
    std::uint64_t Version() const { return m_version; }

    void push_back(T item) {
        m_items.push_back(std::move(item));
        ++m_version;
    }
    // An index equal to size() appends; a larger one is undefined. For erase and set the index
    // must be below size().
    void insert(std::size_t index, T item) {
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        ++m_version;
    }
    void erase(std::size_t index) {
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
        ++m_version;
    }
    // Counts as a change even when the new item equals the old one, so replacing elements inside a
    // range-for ends it with an error.
    void set(std::size_t index, T item) {
        m_items[index] = std::move(item);
        ++m_version;
    }
    void pop_back() {
        m_items.pop_back();
        ++m_version;
    }
    void clear() {
        m_items.clear();
        ++m_version;
    }
    void assign(std::vector<T> items) {
        m_items = std::move(items);
        ++m_version;
    }

    // Versions play no part: a list built as {1, 2} equals one that reached 1, 2 through
    // push_back.
    friend bool operator==(const VersionedList& a, const VersionedList& b) { return a.m_items == b.m_items; }

private:
    std::vector<T> m_items;
    std::uint64_t m_version = 0;
};

// A read-only view of a member's live list, the value type of collection members.
template <typename T>
using Sequence = std::shared_ptr<const VersionedList<T>>;

} // namespace Tavrin::MVVM::Runtime

namespace Engine {

// A member's list in content is a plain JSON array.
template <typename T>
struct Serializer<std::shared_ptr<Tavrin::MVVM::Runtime::VersionedList<T>>> {
    using List = Tavrin::MVVM::Runtime::VersionedList<T>;
    // A null pointer is written like an empty list, so it is read back as an empty list and not as
    // null.
    static void Write(const std::shared_ptr<List>& v, nlohmann::json& out, WriteContext& ctx) {
        Serializer<std::vector<T>>::Write(v ? v->Items() : std::vector<T>{}, out, ctx);
    }
    static void Read(std::shared_ptr<List>& v, const nlohmann::json& in, ReadContext& ctx) {
        std::vector<T> items;
        Serializer<std::vector<T>>::Read(items, in, ctx);
        v = std::make_shared<List>(std::move(items));
    }
    // The target gets a list of its own and is never null. Elements are copied directly, without
    // the clone context.
    static void Copy(std::shared_ptr<List>& d, const std::shared_ptr<List>& s, CloneContext&) {
        d = std::make_shared<List>(s ? s->Items() : std::vector<T>{});
    }
};

} // namespace Engine

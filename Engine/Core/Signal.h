#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A small multicast callback list. Connect returns a token for Disconnect; a raise works on the
// listeners as they were when it began.
template <typename... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    std::uint64_t Connect(Callback callback) {
        auto next = std::make_shared<List>(m_list ? *m_list : List{});
        const std::uint64_t token = ++m_nextToken;
        next->emplace_back(token, std::move(callback));
        m_list = std::move(next);
        return token;
    }
    void Disconnect(std::uint64_t token) {
        if (!m_list) {
            return;
        }
        auto next = std::make_shared<List>(*m_list);
        std::erase_if(*next, [&](auto& p) { return p.first == token; });
        m_list = std::move(next);
    }
    void Clear() { m_list.reset(); }
    std::size_t Count() const { return m_list ? m_list->size() : 0; }

    void operator()(Args... args) const {
        auto snapshot = m_list;
        if (!snapshot) {
            return;
        }
        for (auto& [token, cb] : *snapshot) {
            cb(args...);
        }
    }

private:
    using List = std::vector<std::pair<std::uint64_t, Callback>>;
    std::shared_ptr<const List> m_list;
    std::uint64_t m_nextToken = 0;
};

} // namespace Engine

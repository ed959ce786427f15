#pragma once

#include "Game/Scripts/Runtime/Rope/Connections/ConnectedPoint.h"

namespace Game::Scripts::Runtime {

// One tied rope, never changed once made; a new shot makes a new one.
class Connection {
public:
    Connection(Weapons::ConnectedPoint a, Weapons::ConnectedPoint b, bool isFinite)
        : m_isFinite(isFinite), m_a(std::move(a)), m_b(std::move(b)) {}

    // Tied at both ends to level objects (the second shot was made).
    bool IsFinite() const { return m_isFinite; }
    // The end at the rope's first segment.
    const Weapons::ConnectedPoint& A() const { return m_a; }
    // The end at the rope's last segment.
    const Weapons::ConnectedPoint& B() const { return m_b; }

private:
    bool m_isFinite;
    Weapons::ConnectedPoint m_a;
    Weapons::ConnectedPoint m_b;
};

} // namespace Game::Scripts::Runtime

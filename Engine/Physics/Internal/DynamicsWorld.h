#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

namespace Engine {

// Bullet's discrete world with a constraint pass that stays linear in constraints: the stock island
// callback scans the whole sorted constraint array for every awake island, so a level with many
// ragdolls and ropes paid islands x constraints each step. This one walks the sorted array once,
// handing each island the same run of constraints in the same order (results are unchanged).
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* config);
    ~DynamicsWorld() override;

protected:
    void solveConstraints(btContactSolverInfo& solverInfo) override;

private:
    class IslandWalk;
    std::unique_ptr<IslandWalk> m_walk;
};

} // namespace Engine

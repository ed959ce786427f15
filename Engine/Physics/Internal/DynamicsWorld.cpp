/*
 * Replaces Bullet's constraint solving stage with one that matches constraints to simulation
 * islands in a single forward pass. solveConstraints sorts a copy of the constraint list by island
 * and gives it to the IslandWalk, which the island manager then calls with each island to solve.
 * Islands are solved at once or gathered into batches, and a last Flush solves what remains.
 */
#include "Engine/Physics/Internal/DynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace Engine {

namespace {

// Static bodies have a negative tag, so the other body decides: tags -1 and 4 give island 4. If
// both are negative, the constraint sorts to the front and the cursor steps over it.
int IslandOf(const btTypedConstraint* c) {
    const btCollisionObject& a = c->getRigidBodyA();
    const btCollisionObject& b = c->getRigidBodyB();
    return a.getIslandTag() >= 0 ? a.getIslandTag() : b.getIslandTag();
}

// The stock ordering (same comparison, same sort), so each island sees its constraints in the
// stock order.
struct ByIsland {
    bool operator()(const btTypedConstraint* lhs, const btTypedConstraint* rhs) const {
        return IslandOf(lhs) < IslandOf(rhs);
    }
};

} // namespace

// Gathers islands into batches as the stock callback does (up to the solver info's minimum batch
// size); islands come in rising id order, so a cursor finds each island's run without rescanning.
class DynamicsWorld::IslandWalk : public btSimulationIslandManager::IslandCallback {
public:
    // The pointers are borrowed and must stay valid until the last Flush of the step. The cursor
    // has to restart because the sorted list is new.
    void Setup(btContactSolverInfo* info, btTypedConstraint** sorted, int count, btConstraintSolver* solver,
               btIDebugDraw* draw, btDispatcher* dispatcher) {
        m_info = info;
        m_sorted = sorted;
        m_count = count;
        m_cursor = 0;
        m_solver = solver;
        m_draw = draw;
        m_dispatcher = dispatcher;
        m_bodies.resize(0);
        m_manifolds.resize(0);
        m_constraints.resize(0);
    }

    void processIsland(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                       int numManifolds, int islandId) override {
        if (islandId < 0) {
            // Islands not split: everything in one group.
            m_solver->solveGroup(bodies, numBodies, manifolds, numManifolds, m_count ? m_sorted : nullptr,
                                 m_count, *m_info, m_draw, m_dispatcher);
            return;
        }
        // If the last constraint passed belongs to this island or a later one, this island's run
        // is already behind the cursor. With tags 1, 1, 3 and the cursor at 3, a call for island 1
        // starts again at 0.
        if (m_cursor > 0 && m_cursor <= m_count && IslandOf(m_sorted[m_cursor - 1]) >= islandId) {
            // Out of order (not seen from Bullet, kept correct anyway): search from the start.
            m_cursor = 0;
        }
        // Steps over constraints of islands that get no call, such as sleeping ones. With tags 2,
        // 2, 5, 5, 5, island 5 starts at index 2 and has a run of 3.
        while (m_cursor < m_count && IslandOf(m_sorted[m_cursor]) < islandId) {
            ++m_cursor;
        }
        btTypedConstraint** start = m_cursor < m_count ? m_sorted + m_cursor : nullptr;
        int run = 0;
        while (m_cursor < m_count && IslandOf(m_sorted[m_cursor]) == islandId) {
            ++m_cursor;
            ++run;
        }
        if (run == 0) {
            start = nullptr;
        }
        if (m_info->m_minimumSolverBatchSize <= 1) {
            m_solver->solveGroup(bodies, numBodies, manifolds, numManifolds, start, run, *m_info, m_draw,
                                 m_dispatcher);
            return;
        }
        // Copied because the island manager reuses its body array for the next island.
        for (int i = 0; i < numBodies; ++i) {
            m_bodies.push_back(bodies[i]);
        }
        for (int i = 0; i < numManifolds; ++i) {
            m_manifolds.push_back(manifolds[i]);
        }
        for (int i = 0; i < run; ++i) {
            m_constraints.push_back(start[i]);
        }
        // Bodies do not count toward the size. With a minimum of 128, 100 manifolds and 28
        // constraints keep waiting; one more of either flushes.
        if (m_constraints.size() + m_manifolds.size() > m_info->m_minimumSolverBatchSize) {
            Flush();
        }
    }

    // Empty arrays are passed as null, since they have no first element to point to.
    void Flush() {
        m_solver->solveGroup(m_bodies.size() ? &m_bodies[0] : nullptr, m_bodies.size(),
                             m_manifolds.size() ? &m_manifolds[0] : nullptr, m_manifolds.size(),
                             m_constraints.size() ? &m_constraints[0] : nullptr, m_constraints.size(),
                             *m_info, m_draw, m_dispatcher);
        m_bodies.resize(0);
        m_manifolds.resize(0);
        m_constraints.resize(0);
    }

private:
    btContactSolverInfo* m_info = nullptr;
    btTypedConstraint** m_sorted = nullptr;
    int m_count = 0;
    // First sorted constraint not yet passed; it relies on the ByIsland order.
    int m_cursor = 0;
    btConstraintSolver* m_solver = nullptr;
    btIDebugDraw* m_draw = nullptr;
    btDispatcher* m_dispatcher = nullptr;
    // Islands gathered since the last Flush.
    btAlignedObjectArray<btCollisionObject*> m_bodies;
    btAlignedObjectArray<btPersistentManifold*> m_manifolds;
    btAlignedObjectArray<btTypedConstraint*> m_constraints;
};

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                             btConstraintSolver* solver, btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config),
      m_walk(std::make_unique<IslandWalk>()) {}

// Defined here because unique_ptr needs the complete IslandWalk type to delete it.
DynamicsWorld::~DynamicsWorld() = default;

void DynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    const int count = getNumConstraints();
    // Sorting a copy leaves the world's own constraint order unchanged. The sort reads island
    // tags, so these must already be set for this step.
    m_sortedConstraints.resize(count);
    for (int i = 0; i < count; ++i) {
        m_sortedConstraints[i] = m_constraints[i];
    }
    m_sortedConstraints.quickSort(ByIsland());
    m_walk->Setup(&solverInfo, count ? &m_sortedConstraints[0] : nullptr, count, m_constraintSolver,
                  getDebugDrawer(), getCollisionWorld()->getDispatcher());
    m_constraintSolver->prepareSolve(getCollisionWorld()->getNumCollisionObjects(),
                                     getCollisionWorld()->getDispatcher()->getNumManifolds());
    m_islandManager->buildAndProcessIslands(getCollisionWorld()->getDispatcher(), getCollisionWorld(),
                                            m_walk.get());
    // Solves the last batch, which may never have exceeded the minimum size; without this its
    // islands would go unsolved. It must come before allSolved, which ends the solver's work for
    // the step.
    m_walk->Flush();
    m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}

} // namespace Engine

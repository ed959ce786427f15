#pragma once

#include <btBulletDynamicsCommon.h>

namespace Engine {

class SpringJoint;
class ConfigurableJoint;

// Soft rows from a spring and a damper, solved implicitly (stable for any stiffness and step):
// erp = h k / (h k + c), cfm = 1 / (h (h k + c)).
struct SoftRow {
    bool active = false;
    btScalar error = 0; // desired J v
    btScalar cfm = 0;
    btScalar maxImpulse = SIMD_INFINITY;
    // C: constraint value (current minus target); targetVelocity: wanted J v.
    static SoftRow Make(btScalar C, btScalar targetVelocity, btScalar spring, btScalar damper,
                        btScalar maxForce, btScalar h);
};

// Keeps the distance between two anchors within [min - tolerance, max + tolerance] with a spring.
// Body A is the joint's own body.
class SpringConstraint : public btTypedConstraint {
public:
    SpringConstraint(btRigidBody& own, btRigidBody& other, const SpringJoint& joint,
                     const btVector3& pivotOwn, const btVector3& pivotOther);
    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }
    void SetPivots(const btVector3& own, const btVector3& other) {
        m_pivotOwn = own;
        m_pivotOther = other;
    }

private:
    const SpringJoint& m_joint;
    btVector3 m_pivotOwn, m_pivotOther;
    // Computed in getInfo1 for getInfo2.
    btVector3 m_normal{0, 0, 0}, m_relOwn{0, 0, 0}, m_relOther{0, 0, 0};
    btScalar m_C = 0;
    int m_side = 0; // +1 stretched, -1 compressed, 0 idle
};

// The drives of a configurable joint as soft rows toward the target rotation and position.
// Body A is the joint's own body; B the connected body or the fixed world body.
class DriveConstraint : public btTypedConstraint {
public:
    DriveConstraint(btRigidBody& own, btRigidBody& other, const ConfigurableJoint& joint);
    // Start rotation of own relative to other (or world), the joint frame in own's axes, and
    // the anchors in each body's centre-of-mass frame.
    void Configure(const btQuaternion& startRelative, const btQuaternion& startWorld,
                   const btQuaternion& frame, const btVector3& anchorOwn, const btVector3& anchorOther);
    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    struct Row {
        btVector3 axis;
        bool angular;
        SoftRow soft;
    };
    void Prepare(btScalar h);

    const ConfigurableJoint& m_joint;
    btQuaternion m_startRelative = btQuaternion::getIdentity();
    btQuaternion m_startWorld = btQuaternion::getIdentity();
    btQuaternion m_frame = btQuaternion::getIdentity();
    btVector3 m_anchorOwn{0, 0, 0}, m_anchorOther{0, 0, 0};
    Row m_rows[6];
    int m_rowCount = 0;
    btScalar m_h = 0.02f;
};

} // namespace Engine

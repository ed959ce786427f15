/*
 * Turns the spring and drive settings of joints into rows for Bullet's constraint solver. Bullet
 * calls getInfo1 first, which measures the bodies and announces a row count, and then getInfo2,
 * which fills that many rows from the members the first call stored. Both constraints pass a
 * position error and a target velocity to SoftRow::Make, then write the Jacobian with WriteRow and
 * rescale the softness through RowMass and SolverCfm. Signs follow one convention: the row
 * velocity is that of the own body minus that of the other body along the row's axis.
 */
#include "Engine/Physics/Internal/Constraints.h"

#include <cmath>

#include "Engine/Physics/Internal/BulletMath.h"
#include "Engine/Physics/Joints/Joint.h"

namespace Engine {

using namespace PhysicsDetail;

// Solves the spring-damper implicitly: the force uses the position at the end of the step, which
// gives J v = error - cfm * lambda with lambda as the impulse. With spring 100, damper 10, h 0.02,
// C 0.5 and no target velocity, d is 12, error is -50 / 12 = -4.17 and cfm is 1 / 0.24 = 4.17. The
// step h must be positive, because a row without damping has only h * spring in d.
SoftRow SoftRow::Make(btScalar C, btScalar targetVelocity, btScalar spring, btScalar damper,
                      btScalar maxForce, btScalar h) {
    SoftRow r;
    // Written as negated comparisons so that NaN counts as off too; the default row is returned
    // before d could become zero.
    if (!(spring > 0) && !(damper > 0)) {
        return r;
    }
    spring = spring > 0 ? spring : 0;
    damper = damper > 0 ? damper : 0;
    const btScalar d = h * spring + damper;
    r.active = true;
    r.error = (-spring * C + damper * targetVelocity) / d;
    r.cfm = 1 / (h * d);
    // A force limit becomes an impulse limit over the step: 50 at h 0.02 allows 1. The sign of the
    // limit is dropped, and infinity or NaN means no limit.
    r.maxImpulse = std::isfinite(maxForce) ? btFabs(maxForce) * h : SIMD_INFINITY;
    return r;
}

namespace {
// Writes one row of the Jacobian: linear parts for the two bodies and angular parts.
void WriteRow(btTypedConstraint::btConstraintInfo2* info, int row, const btVector3& linA,
              const btVector3& angA, const btVector3& linB, const btVector3& angB) {
    // Bullet interleaves the rows of a constraint in shared arrays, so row n starts at n * rowskip
    // and not at n * 3.
    const int s = row * info->rowskip;
    for (int k = 0; k < 3; ++k) {
        info->m_J1linearAxis[s + k] = linA[k];
        info->m_J1angularAxis[s + k] = angA[k];
        if (info->m_J2linearAxis) {
            info->m_J2linearAxis[s + k] = linB[k];
        }
        info->m_J2angularAxis[s + k] = angB[k];
    }
}

// Rotation vector (axis times angle, shortest way) of a unit quaternion.
btVector3 RotationVector(btQuaternion q) {
    // q and -q are the same rotation; the one with w >= 0 has an angle of at most pi. A quarter
    // turn about z has v = (0, 0, 0.707) and w = 0.707, giving (0, 0, 1.571).
    if (q.w() < 0) {
        q = -q;
    }
    const btVector3 v(q.x(), q.y(), q.z());
    const btScalar s = v.length();
    // Near zero the sine of the half angle equals the half angle, so 2 * v is accurate and the
    // division by s is avoided.
    if (s < btScalar(1e-9)) {
        return v * 2;
    }
    const btScalar angle = 2 * btAtan2(s, q.w());
    return v * (angle / s);
}

// J M^-1 J^T of one row: Bullet's solver mixes cfm in impulse space divided by this.
btScalar RowMass(const btRigidBody& a, const btRigidBody& b, const btVector3& linA, const btVector3& angA,
                 const btVector3& linB, const btVector3& angB) {
    btScalar k = 0;
    // The factors remove locked axes from the sum, and a body with zero inverse mass adds nothing:
    // a unit linear axis between a mass of 2 and a static body gives 0.5.
    k += linA.dot(linA * a.getLinearFactor()) * a.getInvMass();
    k += linB.dot(linB * b.getLinearFactor()) * b.getInvMass();
    k += angA.dot(a.getInvInertiaTensorWorld() * angA * a.getAngularFactor());
    k += angB.dot(b.getInvInertiaTensorWorld() * angB * b.getAngularFactor());
    return k;
}

// Our soft rows are written in velocity space (J v = error - cfm * lambda); Bullet scales the row's
// cfm by the row's effective mass, so hand it over divided by J M^-1 J^T.
btScalar SolverCfm(btScalar cfm, btScalar rowMass) {
    return rowMass > SIMD_EPSILON ? cfm / rowMass : cfm;
}
} // namespace

// ---------------------------------------------------------------------------------------------

SpringConstraint::SpringConstraint(btRigidBody& own, btRigidBody& other, const SpringJoint& joint,
                                   const btVector3& pivotOwn, const btVector3& pivotOther)
    : btTypedConstraint(POINT2POINT_CONSTRAINT_TYPE, own, other), m_joint(joint), m_pivotOwn(pivotOwn),
      m_pivotOther(pivotOther) {}

// Picks the side of the spring that acts and caches the pivot arms, normal and error for getInfo2.
// Between the two distances, widened by the tolerance, the spring is slack and asks for no row.
void SpringConstraint::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = 0;
    info->nub = 6;
    m_side = 0;
    if (!(m_joint.Spring() > 0) && !(m_joint.Damper() > 0)) {
        return;
    }
    const btTransform& ta = m_rbA.getCenterOfMassTransform();
    const btTransform& tb = m_rbB.getCenterOfMassTransform();
    m_relOwn = ta.getBasis() * m_pivotOwn;
    m_relOther = tb.getBasis() * m_pivotOther;
    const btVector3 delta = (ta.getOrigin() + m_relOwn) - (tb.getOrigin() + m_relOther);
    const btScalar d = delta.length();
    const btScalar tol = m_joint.Tolerance();
    // The tolerance only decides when the spring engages; the error is measured from the limit
    // itself. With a maximum of 2 and a tolerance of 0.025, a distance of 2.01 does nothing, while
    // 2.1 gives C = 0.1. The 1e-6 test protects the division that makes the normal.
    if (d > m_joint.MaxDistance() + tol && d > btScalar(1e-6)) {
        m_side = 1;
        m_C = d - m_joint.MaxDistance();
    } else if (d < m_joint.MinDistance() - tol && d > btScalar(1e-6)) {
        m_side = -1;
        m_C = d - m_joint.MinDistance();
    } else {
        return;
    }
    m_normal = delta / d;
    info->m_numConstraintRows = 1;
    info->nub = 5;
}

void SpringConstraint::getInfo2(btConstraintInfo2* info) {
    if (m_side == 0) {
        return;
    }
    const btScalar h = 1 / info->fps;
    const SoftRow r = SoftRow::Make(m_C, 0, m_joint.Spring(), m_joint.Damper(), SIMD_INFINITY, h);
    // The velocity of a pivot along the normal contains n . (w x r), which equals w . (r x n);
    // hence the arm comes first in the cross product.
    const btVector3 angA = m_relOwn.cross(m_normal), angB = -m_relOther.cross(m_normal);
    WriteRow(info, 0, m_normal, angA, -m_normal, angB);
    info->m_constraintError[0] = r.error;
    info->cfm[0] = SolverCfm(r.cfm, RowMass(m_rbA, m_rbB, m_normal, angA, -m_normal, angB));
    // Stretched: only pull (negative impulse on the own body along the normal); compressed: push.
    info->m_lowerLimit[0] = m_side > 0 ? -SIMD_INFINITY : 0;
    info->m_upperLimit[0] = m_side > 0 ? 0 : SIMD_INFINITY;
}

// ---------------------------------------------------------------------------------------------

DriveConstraint::DriveConstraint(btRigidBody& own, btRigidBody& other, const ConfigurableJoint& joint)
    : btTypedConstraint(D6_SPRING_2_CONSTRAINT_TYPE, own, other), m_joint(joint) {}

// The anchors are relative to the centres of mass, since Prepare multiplies them by the centre of
// mass transforms.
void DriveConstraint::Configure(const btQuaternion& startRelative, const btQuaternion& startWorld,
                                const btQuaternion& frame, const btVector3& anchorOwn,
                                const btVector3& anchorOther) {
    m_startRelative = startRelative;
    m_startWorld = startWorld;
    m_frame = frame;
    m_anchorOwn = anchorOwn;
    m_anchorOther = anchorOther;
}

// The force limit plays no part here: a drive with a spring and a limit of 0 still takes a row,
// but one that can apply no impulse.
static bool DriveActive(const JointDrive& d) {
    return d.positionSpring > 0 || d.positionDamper > 0;
}

void DriveConstraint::getInfo1(btConstraintInfo1* info) {
    m_rowCount = 0;
    const ConfigurableJoint& j = m_joint;
    const bool slerp = j.GetRotationDriveMode() == RotationDriveMode::Slerp;
    const bool angular = slerp ? DriveActive(j.SlerpDrive())
                               : (DriveActive(j.AngularXDrive()) || DriveActive(j.AngularYZDrive()));
    const bool linear = DriveActive(j.XDrive()) || DriveActive(j.YDrive()) || DriveActive(j.ZDrive());
    if (angular || linear) {
        // Uses the step length remembered from before, as the real one arrives only in getInfo2.
        // That is enough for the row count, which does not depend on h.
        Prepare(m_h);
    }
    info->m_numConstraintRows = m_rowCount;
    info->nub = 6 - m_rowCount;
}

// Rebuilds m_rows from the current poses, angular rows first and then linear ones, at most three
// of each. Inactive drives are skipped, so a row's index does not tell its axis; the row carries
// it.
void DriveConstraint::Prepare(btScalar h) {
    const ConfigurableJoint& j = m_joint;
    const btQuaternion qOwn = m_rbA.getOrientation();
    const btQuaternion qOther = m_rbB.getOrientation();
    const btQuaternion target = ToBt(glm::normalize(j.TargetRotation()));
    m_rowCount = 0;

    // Where the own body should point.
    btQuaternion desired;
    btQuaternion frameWorld;
    if (j.ConfiguredInWorldSpace()) {
        desired = m_frame * target.inverse() * m_frame.inverse() * m_startWorld;
        frameWorld = m_frame;
    } else {
        // With an identity target the frame terms cancel and the own body is held at its start
        // pose relative to the other body. The target enters inverted and is expressed in the
        // joint frame.
        desired = qOther * m_startRelative * m_frame * target.inverse() * m_frame.inverse();
        frameWorld = qOwn * m_frame;
    }
    desired.normalize();
    // The world-space turn that still leads from the current orientation to the desired one. It is
    // the negative of the error, so addAngular passes -theta: 0.1 rad left to turn about x gives C
    // = -0.1 and a positive spin.
    const btVector3 theta = RotationVector(desired * qOwn.inverse());
    const btMatrix3x3 F(frameWorld);
    const btVector3 wTarget = F * ToBt(j.TargetAngularVelocity());

    auto addAngular = [&](const btVector3& axis, const JointDrive& d) {
        if (!DriveActive(d)) {
            return;
        }
        Row& r = m_rows[m_rowCount++];
        r.axis = axis;
        r.angular = true;
        r.soft = SoftRow::Make(-theta.dot(axis), wTarget.dot(axis), d.positionSpring, d.positionDamper,
                               d.maximumForce, h);
    };
    if (j.GetRotationDriveMode() == RotationDriveMode::Slerp) {
        // One drive acts equally on three perpendicular axes, so the world axes serve as well as
        // the joint's.
        addAngular(btVector3(1, 0, 0), j.SlerpDrive());
        addAngular(btVector3(0, 1, 0), j.SlerpDrive());
        addAngular(btVector3(0, 0, 1), j.SlerpDrive());
    } else {
        addAngular(F.getColumn(0), j.AngularXDrive());
        addAngular(F.getColumn(1), j.AngularYZDrive());
        addAngular(F.getColumn(2), j.AngularYZDrive());
    }

    const JointDrive linear[3] = {j.XDrive(), j.YDrive(), j.ZDrive()};
    if (DriveActive(linear[0]) || DriveActive(linear[1]) || DriveActive(linear[2])) {
        // Outside world space the linear axes follow the other body, unlike the angular axes
        // above, which turn with the own body.
        const btMatrix3x3 G(j.ConfiguredInWorldSpace() ? m_frame : qOther * m_startRelative * m_frame);
        const btVector3 pOwn = m_rbA.getCenterOfMassTransform() * m_anchorOwn;
        const btVector3 pOther = m_rbB.getCenterOfMassTransform() * m_anchorOther;
        const btVector3 offset = pOwn - pOther;
        const btVector3 vTarget = G * ToBt(j.TargetVelocity());
        const btVector3 pTarget = ToBt(j.TargetPosition());
        for (int k = 0; k < 3; ++k) {
            if (!DriveActive(linear[k])) {
                continue;
            }
            Row& r = m_rows[m_rowCount++];
            r.axis = G.getColumn(k);
            r.angular = false;
            r.soft =
                SoftRow::Make(offset.dot(r.axis) - pTarget[k], vTarget.dot(r.axis), linear[k].positionSpring,
                              linear[k].positionDamper, linear[k].maximumForce, h);
        }
    }
}

void DriveConstraint::getInfo2(btConstraintInfo2* info) {
    const btScalar h = 1 / info->fps;
    if (btFabs(h - m_h) > btScalar(1e-7)) {
        // The step changed since getInfo1 measured: recompute with the real one.
        m_h = h;
        // The row count must stay what getInfo1 announced, because Bullet has already reserved the
        // rows; only the softness, error and limits change with h.
        Prepare(h);
    }
    const btVector3 rOwn = m_rbA.getCenterOfMassTransform().getBasis() * m_anchorOwn;
    const btVector3 rOther = m_rbB.getCenterOfMassTransform().getBasis() * m_anchorOther;
    const btVector3 zero(0, 0, 0);
    for (int i = 0; i < m_rowCount; ++i) {
        const Row& r = m_rows[i];
        btScalar rowMass;
        if (r.angular) {
            WriteRow(info, i, zero, r.axis, zero, -r.axis);
            rowMass = RowMass(m_rbA, m_rbB, zero, r.axis, zero, -r.axis);
        } else {
            const btVector3 angA = rOwn.cross(r.axis), angB = -rOther.cross(r.axis);
            WriteRow(info, i, r.axis, angA, -r.axis, angB);
            rowMass = RowMass(m_rbA, m_rbB, r.axis, angA, -r.axis, angB);
        }
        const int s = i * info->rowskip;
        info->m_constraintError[s] = r.soft.error;
        info->cfm[s] = SolverCfm(r.soft.cfm, rowMass);
        info->m_lowerLimit[s] = -r.soft.maxImpulse;
        info->m_upperLimit[s] = r.soft.maxImpulse;
    }
}

} // namespace Engine

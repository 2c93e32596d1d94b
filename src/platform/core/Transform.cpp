/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand.
 * A setter that changes something marks this transform and its descendants dirty; the next read of
 * the world matrix or rotation rebuilds it through the parent chain and caches it. World setters
 * convert their value into the parent's space and go through the local setters, so the marking
 * happens in one place.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace platform {

Transform* Transform::Parent() const {
    GameObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// An animation writes every bone every frame, most of them unchanged: those mark nothing dirty.
void Transform::SetLocalPosition(const glm::vec3& position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // Normalized before comparing, since the stored rotation is normalized too; a scaled copy of
    // the same quaternion could otherwise look like a change.
    const glm::quat normalized = glm::normalize(rotation);
    if (normalized == localRotation_) return;
    localRotation_ = normalized;
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
glm::vec3 Transform::LocalEulerAngles() const { return ToEuler(localRotation_); }

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

// Cached apart from the matrix, with its own flag, because it is composed from rotations alone and
// scale cannot distort it.
glm::quat Transform::Rotation() const {
    if (rotationDirty_) {
        const Transform* parent = Parent();
        rotation_ = parent ? parent->Rotation() * localRotation_ : localRotation_;
        rotationDirty_ = false;
    }
    return rotation_;
}

// Multiplies scales axis by axis up the chain and ignores rotations: a parent of (2, 1, 1) and a
// child of (3, 1, 1) give (6, 1, 1) even if the child is turned.
glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = Parent();
    // World rotation is parent * local, so the parent's inverse on the left leaves the local part.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }
glm::vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }

const glm::mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        // Read from the right: a point is scaled, then rotated, then moved, and the parent's
        // matrix applies last.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        const Transform* parent = Parent();
        localToWorld_ = parent ? parent->LocalToWorld() * local : local;
        dirty_ = false;
    }
    return localToWorld_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

// Turns about z first, then x, then y. ToEuler extracts in the same order, and the two must stay
// matched.
glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& rotation) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), y, x, z);
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // Brings angles into 0 up to but not including 360: -90 becomes 270. The second test also
        // catches a tiny negative angle, which rounds to exactly 360 when 360 is added, and makes
        // it 0.
        if (degrees[i] < 0) degrees[i] += 360.0f;
        if (degrees[i] >= 360.0f) degrees[i] -= 360.0f;
    }
    return degrees;
}

void Transform::MarkDirty() const {
    // Both flags must be set to stop here. Reading only the matrix clears dirty_ and leaves
    // rotationDirty_ set, and then descendants may hold clean matrices that still need marking.
    // The shortcut relies on a read refreshing the ancestors before the transform itself.
    if (dirty_ && rotationDirty_) return;  // children of a dirty transform are dirty already
    dirty_ = true;
    rotationDirty_ = true;
    for (size_t i = 0; i < owner_.ChildCount(); ++i) owner_.GetChild(i)->GetTransform().MarkDirty();
}

}  // namespace platform

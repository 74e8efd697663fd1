/*
 * Blends a bone's shift or turn from a table of angles, scales it by a weight and lets a spring
 * carry it onto the rest pose. CaptureRestPose must run while the bone is still at rest, since
 * Update writes rest plus offset and not a change to the last frame. Without a bone or any rows,
 * Update does nothing.
 */
#include "characters/titan/bone_offset.h"

namespace core {

namespace {

template <class Row>
struct Segment {
    const Row& From;
    const Row& To;
    float Share;
};

/// The two rows around an angle. Beyond either end of the table the row at that end holds alone.
template <class Row>
Segment<Row> GetOffsetInfo(float angle, const std::vector<Row>& offsets) {
    for (std::size_t i = 1; i < offsets.size(); ++i) {
        const Row &from = offsets[i - 1], &to = offsets[i];
        // Rows at the same angle are skipped, as there is no span between them to divide by. With
        // rows at 0, 30 and 90, an angle of 45 lies in the last pair with a share of 0.25.
        if (angle < to.Angle && !engine::Approximately(from.Angle, to.Angle)) {
            return {from, to, engine::InverseLerp(from.Angle, to.Angle, angle)};
        }
    }
    return {offsets.back(), offsets.back(), 0.f};
}

}  // namespace

void BonePositionOffset::CaptureRestPose() {
    if (Bone) DefaultPosition = Bone->LocalPosition();
}

void BonePositionOffset::Update(float aimAngle, float weight, float deltaTime) {
    if (!Bone || Offsets.empty()) return;
    const auto [from, to, share] = GetOffsetInfo(aimAngle, Offsets);
    const Vector3 offset = engine::Lerp(from.Offset, to.Offset, share) * weight;
    Bone->SetLocalPosition(DefaultPosition + Dynamics.Update(offset, deltaTime));
}

void BoneAngleOffset::CaptureRestPose() {
    if (Bone) DefaultAngle = Bone->LocalAngle();
}

void BoneAngleOffset::Update(float aimAngle, float weight, float deltaTime) {
    if (!Bone || Offsets.empty()) return;
    const auto [from, to, share] = GetOffsetInfo(aimAngle, Offsets);
    const float offset = engine::LerpAngle(from.Offset, to.Offset, share) * weight;
    Bone->SetLocalAngle(DefaultAngle + Dynamics.Update(offset, deltaTime));
}

}  // namespace core

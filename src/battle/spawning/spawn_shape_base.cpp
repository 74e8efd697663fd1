/*
 * Turns a target, a distance and an angle into a centre, and the centre into enemy positions.
 * Initialize must run before positions are asked for, and again to follow a target that has moved.
 * The circles draw at random and ignore the index, while the line maps each index to a fixed
 * place.
 */
#include "battle/spawning/spawn_shape_base.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/utils/core_utils.h"
#include "characters/hero/player_controller.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "scenarios/level_director.h"

namespace core {

ENGINE_REGISTER(SpawnShapeBase)
ENGINE_REGISTER(SpawnShapeCircle)
ENGINE_REGISTER(SpawnShapeCircleFilled)
ENGINE_REGISTER(SpawnShapeLine)

void SpawnShapeBase::Initialize() {
    // The centre comes first, because the line shape derives its axes from it.
    CalcCenterPoint();
    InitializeInternal();
}

void SpawnShapeBase::CalcCenterPoint() {
    const Core& level = Core::Instance();
    const auto actor = level.LevelDirector().GetActor(TargetActor).As<Component>();
    GeneratorTargetPos = actor ? actor->Node().Position() : level.Player()->Node().Position();
    // With distance 5 and angle 0 the centre lies 5 above the target, and _dirToPlayer points 5
    // down.
    GeneratorCenterPos = GeneratorTargetPos + CoreUtils::AngleToDir(_angle) * _distance;
    _dirToPlayer = GeneratorTargetPos - GeneratorCenterPos;
}

// Draws from the level's own generator, while the filled circle uses the global one.
Vector3 SpawnShapeCircle::GetPositionForSpawn(int /*index*/) const {
    const Core& level = Core::Instance();
    return GeneratorCenterPos + level.Constants().GetRandomNormalizedDirection(level.Random()) * _radius;
}

Vector3 SpawnShapeCircleFilled::GetPositionForSpawn(int /*index*/) const {
    return GeneratorCenterPos + engine::ToVector3(engine::GlobalRandom::InsideUnitCircle() * _radius);
}

void SpawnShapeLine::InitializeInternal() {
    _yLineDirection = engine::Normalized(engine::ToVector2(GeneratorTargetPos - GeneratorCenterPos));
    _xLineDirection = {_yLineDirection.y, -_yLineDirection.x};
    _distanceBetweenSpawnPoints = std::max(_distanceBetweenSpawnPoints, 0.f);
    // Without a width or a spacing there is one column. The count stays at least 1, as
    // GetPositionForSpawn divides by it.
    const bool hasWidth = _maxWidth > 0.f && _distanceBetweenSpawnPoints > 0.f;
    _pointsPerLine = hasWidth ? std::max(1, engine::RoundToInt(_maxWidth / _distanceBetweenSpawnPoints)) : 1;

    // An even number of columns has no middle one, so column 0 is shifted half a step to keep the
    // row centred. Width 3 and spacing 0.5 give 6 columns, middle 3.5 / 6 and an offset of 0.25; 5
    // columns give 0.
    const int middleColumn = _pointsPerLine / 2;
    const float middle = (static_cast<float>(middleColumn) + 0.5f) / static_cast<float>(_pointsPerLine);
    _centerOffset = engine::Lerp(-_maxWidth / 2.f, _maxWidth / 2.f, middle);
}

Vector3 SpawnShapeLine::GetPositionForSpawn(int index) const {
    const auto [row, column] = std::div(index, _pointsPerLine);
    // Columns 0, 1, 2, 3, 4 become steps 0, -1, 1, -2, 2. In the 6-column example index 7 is row
    // 1, column 1: 0.25 - 0.5 = -0.25 aside and 0.5 back.
    const int stepsAside = (column + 1) / 2 * (column % 2 == 0 ? 1 : -1);
    const float aside = _centerOffset + _distanceBetweenSpawnPoints * static_cast<float>(stepsAside);
    const float back = _distanceBetweenSpawnPoints * static_cast<float>(row);
    return GeneratorCenterPos + engine::ToVector3(_xLineDirection * aside - _yLineDirection * back);
}

// The new shape has its default fields and no centre yet; the EnemySpawnData constructors centre
// it.
std::shared_ptr<SpawnShapeBase> SpawnShapeBaseExtensions::ToSpawnShapeBase(std::string_view value) {
    if (value == "SpawnShapeCircle") return std::make_shared<SpawnShapeCircle>();
    if (value == "SpawnShapeCircleFilled") return std::make_shared<SpawnShapeCircleFilled>();
    if (value == "SpawnShapeLine") return std::make_shared<SpawnShapeLine>();
    return nullptr;
}

}  // namespace core

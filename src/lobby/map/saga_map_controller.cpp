/*
 * Lays any number of levels over a fixed chain of chunks that repeats along z, and runs the map's
 * flows over them. Initialize measures one cycle of the chain, and the index lookups rest on those
 * sums. A flow takes a level as a wrapper, whose marker is null while the level's chunk stands in
 * another cycle; flows that need the marker send the camera there first and look the wrapper up
 * again. They share the selected index and the markers' click switch.
 */
#include "lobby/map/saga_map_controller.h"

#include <algorithm>
#include <numeric>

#include "engine/canvas/pick_box.h"
#include "engine/core/log.h"
#include "engine/core/register.h"
#include "engine/tween/node_tweens.h"
#include "frame/configs/all_levels_config.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "lobby/map/map_progress.h"
#include "lobby/map/saga_chunk.h"
#include "lobby/map/saga_map_camera_controller.h"
#include "lobby/map/saga_map_level.h"
#include "lobby/map/zoom_triggers.h"
#include "progress/player_progress.h"

namespace lobby {

ENGINE_REGISTER(SagaMapController)

namespace {

const configs::AllLevelsConfig& AllLevels() {
    return GameSession::Configs().AllLevelsConfig();
}

}  // namespace

void SagaMapController::Initialize(int selectedLevelId) {
    _levelIds = AllLevels().GetAllLevelIds();
    if (AllLevels().Exists(selectedLevelId)) _selectedLevel = GetLevelIndex(selectedLevelId);
    // The box is sized from the measured chain, and the camera needs the box when it initializes,
    // so these steps can't change places.
    MeasureChain();
    FitCameraBox();

    _camera->Initialize();
    if (_selectedLevel >= 0) _camera->ZoomToLevel(GetLevelByIndex(_selectedLevel).Position, false).Forget();

    const int count = static_cast<int>(_chunks.size());
    for (int slot = 0; const Ref<SagaChunk>& chunk : _chunks) {
        chunk->Initialize(_camera->Camera(), slot++, count, _cycleSize, {this, &SagaMapController::OnChunkActivated});
    }
    // Looked up again, not reused from the zoom above: only now do the chunks have their slots,
    // which decide whether the level has a marker.
    if (_selectedLevel >= 0) Select(GetLevelByIndex(_selectedLevel), true);
}

void SagaMapController::MeasureChain() {
    _levels.clear();
    _levelsPerChunk.clear();
    _cycleSize = 0.f;
    for (const Ref<SagaChunk>& chunk : _chunks) {
        _cycleSize += chunk->Bounds().Size().z;
        _levelsPerChunk.push_back(static_cast<int>(chunk->Levels().size()));
        _levels.insert(_levels.end(), chunk->Levels().begin(), chunk->Levels().end());
    }
    _levelsPerCycle = static_cast<int>(_levels.size());
}

// The camera may go as far as the last chunk that shows a level.
void SagaMapController::FitCameraBox() {
    // With no markers the count below would never grow and the loop would not end; with no levels
    // the box would get infinite edges.
    if (_levelsPerCycle == 0 || _levelIds.empty()) return;
    float nearest = engine::Infinity;
    float farthest = -engine::Infinity;
    // Walks the slots until they hold enough markers for the levels. With three chunks of 5
    // markers and 18 levels it stops after slot 3, which is the first chunk again, one cycle
    // further on.
    for (std::size_t slot = 0, shown = 0; shown < _levelIds.size(); ++slot) {
        SagaChunk& chunk = *_chunks[slot % _chunks.size()];
        const std::size_t cycle = slot / _chunks.size();
        const float z = chunk.Node().Position().z + _cycleSize * static_cast<float>(cycle);
        nearest = std::min(nearest, z + chunk.Bounds().Min().z);
        farthest = std::max(farthest, z + chunk.Bounds().Max().z);
        shown += chunk.Levels().size();
    }
    const Ref<engine::PickBox> box = _camera->Node().Get<engine::PickBox>();
    box->SetCenter({engine::ToVector2(box->Center()), (nearest + farthest) / 2.f - box->Node().Position().z});
    box->SetSize({engine::ToVector2(box->Size()), farthest - nearest});
}

void SagaMapController::OnChunkActivated(SagaChunk& chunk) {
    // Consecutive levels fill the chunk's markers in order, from the first level of its slot.
    // Markers past the last level are switched off and not initialized.
    for (int index = GetLevelIndex(chunk.Index(), 0); const Ref<SagaMapLevel>& marker : chunk.Levels()) {
        const bool hasLevel = index < std::ssize(_levelIds);
        marker->Node().SetActive(hasLevel);
        if (hasLevel) marker->Initialize(*AllLevels().GetLevelConfig(IdAt(index)), index);
        ++index;
    }
}

void SagaMapController::Show() {
    _camera->Show();
}

void SagaMapController::Hide() {
    _camera->Hide();
}

void SagaMapController::Dispose() {
    if (_camera) _camera->Dispose();
}

void SagaMapController::SetInteractible(bool value) {
    for (const Ref<SagaMapLevel>& marker : _levels) marker->SetIsInteractible(value);
}

int SagaMapController::IdAt(int index) const {
    return index >= 0 && index < std::ssize(_levelIds) ? _levelIds[static_cast<std::size_t>(index)] : -1;
}

SagaLevelWrapper SagaMapController::GetLevelByIndex(int index) const {
    if (_levelsPerCycle == 0) throw std::logic_error("The map has no markers");
    // With chunks of 5, 4 and 6 markers, index 22 is cycle 1, marker 7; taking off the first
    // chunk's 5 leaves marker 2 of the second chunk. The remainder is below the sum of the counts,
    // so the walk ends inside the list.
    const int cycle = std::max(index, 0) / _levelsPerCycle;
    int marker = std::max(index, 0) % _levelsPerCycle;
    std::size_t place = 0;
    while (marker >= _levelsPerChunk[place]) marker -= _levelsPerChunk[place++];

    const SagaChunk& chunk = *_chunks[place];
    // How many cycles the level lies beyond the chunk's present slot. In that example slot 1 gives
    // 1, so the place moves on by one cycle size and there is no marker; slot 4 gives 0, and the
    // marker is there.
    const int cyclesAway = cycle - chunk.Index() / static_cast<int>(_chunks.size());
    const Vector3 origin = chunk.Node().Position() + Vector3(0.f, 0.f, _cycleSize * static_cast<float>(cyclesAway));
    auto [position, waypoints] = chunk.GetLevelInfo(marker);
    for (Vector3& point : waypoints) point += origin;
    return {.Level = cyclesAway == 0 ? chunk.Levels()[static_cast<std::size_t>(marker)] : nullptr,
            .Waypoints = std::move(waypoints),
            .Position = origin + position,
            .Index = index,
            .Id = IdAt(index)};
}

int SagaMapController::GetLevelIndex(int id) const {
    const auto found = std::ranges::find(_levelIds, id);
    if (found != _levelIds.end()) return static_cast<int>(found - _levelIds.begin());
    engine::LogError("Level with id {} not found", id);
    return _selectedLevel;
}

int SagaMapController::GetLevelIndex(int chunk, int level) const {
    const auto [cycle, place] = std::div(std::max(chunk, 0), static_cast<int>(_chunks.size()));
    // The inverse of the walk in GetLevelByIndex: with 5, 4 and 6 markers, level 1 of slot 4 is 15
    // + 5 + 1 = 21.
    return cycle * _levelsPerCycle + std::reduce(_levelsPerChunk.begin(), _levelsPerChunk.begin() + place) + level;
}

std::vector<Ref<SagaMapLevel>> SagaMapController::NeighboursOf(int index) const {
    std::vector<Ref<SagaMapLevel>> neighbours;
    const int last = std::min(index + NEIGHBOUR_LEVELS_COUNT, static_cast<int>(_levelIds.size()) - 1);
    for (int other = std::max(index - NEIGHBOUR_LEVELS_COUNT, 0); other <= last; ++other) {
        // A neighbour whose chunk stands in another cycle has no marker to act on, so it is left
        // out.
        if (const auto marker = GetLevelByIndex(other).Level; marker && other != index) neighbours.push_back(marker);
    }
    return neighbours;
}

Task<SagaLevelWrapper> SagaMapController::BringIntoPlace(SagaLevelWrapper level) {
    if (level.Level) co_return level;
    co_await _camera->MoveToLevel(level.Position);
    // The trip may have moved the chunks, so the old wrapper is stale. The marker can still be
    // null, and the callers check for it.
    co_return GetLevelByIndex(level.Index);
}

void SagaMapController::Select(const SagaLevelWrapper& level, bool animate) {
    SetInteractible(false);
    for (const Ref<SagaMapLevel>& neighbour : NeighboursOf(level.Index)) neighbour->Hide(true);
    _selectedLevel = level.Index;
    TriggerZoomIn(*_zoomEffects, animate);
    if (level.Level) level.Level->ZoomIn(animate);
    _player->SetTrigger("Hide");
}

Task<> SagaMapController::ZoomToLevel(SagaLevelWrapper level, bool animate) {
    // Clicks stop before the trip, since Select stops them only after it.
    SetInteractible(false);
    level = co_await BringIntoPlace(level);
    Select(level, animate);
    co_await _camera->ZoomToLevel(level.Position, animate);
}

Task<> SagaMapController::ZoomOut(bool animate) {
    // If the marker is not in place, its button, the neighbours and the truck are left alone, but
    // the effects and the camera still zoom out.
    if (const Ref<SagaMapLevel> selected = GetLevelByIndex(_selectedLevel).Level) {
        selected->ZoomOut(animate);
        for (const Ref<SagaMapLevel>& neighbour : NeighboursOf(_selectedLevel)) neighbour->Show(true);
        ParkPlayer();
    }
    TriggerZoomOut(*_zoomEffects, animate);
    co_await _camera->ZoomOut(animate);
    SetInteractible(true);
}

// The truck waits where the road to the next level begins.
void SagaMapController::ParkPlayer() {
    const int next = MapProgress::ShownLevelId(GameSession::PlayerProgress().LevelsState().GetCurrentLevel()) + 1;
    if (!AllLevels().Exists(next)) return;
    StandPlayerAtStart(GetLevelById(next).Waypoints);
    _player->Node().SetActive(true);
    _player->SetTrigger("Show");
}

bool SagaMapController::StandPlayerAtStart(const std::vector<Vector3>& road) {
    if (road.size() < 2) return false;
    _player->Node().SetPosition(road[0]);
    _player->Node().SetRotation(engine::Facing(road[1] - road[0]));
    return true;
}

Task<> SagaMapController::MoveToLevelId(SagaLevelWrapper level) {
    // The position must be read before the wrapper is moved from. The returned task ends with the
    // truck's drive; the camera's own trip is not awaited.
    _camera->MoveToLevel(level.Position).Forget();
    return MovePlayerToLevel(std::move(level));
}

Task<> SagaMapController::MovePlayerToLevel(SagaLevelWrapper level) {
    constexpr float LookAhead = 0.01f;
    const std::vector<Vector3>& road = level.Waypoints;
    if (!StandPlayerAtStart(road)) co_return;
    _player->Node().SetActive(true);
    _player->SetTrigger("Drive");

    float length = 0.f;
    for (std::size_t i = 1; i < road.size(); ++i) length += engine::Length(road[i] - road[i - 1]);
    // The truck already stands at the first point, so the path starts from the second. Length over
    // speed with linear easing keeps the pace steady: 12 units at speed 4 take 3 seconds.
    co_await engine::TweenPath(_player->Node(), {road.begin() + 1, road.end()}, length / _playerSpeed, LookAhead)
        .Eased(engine::Ease::Linear);
    _player->SetTrigger("Stop");
    co_await engine::Delay(0.1f);
}

Task<> SagaMapController::AnimateCompleteLevel(SagaLevelWrapper level) {
    level = co_await BringIntoPlace(level);
    if (level.Level) co_await level.Level->AnimateComplete();
}

Task<> SagaMapController::AnimateUnlockLevel(SagaLevelWrapper level) {
    if (!level.Level) {
        SetInteractible(false);
        level = co_await BringIntoPlace(level);
        SetInteractible(true);
    }
    if (level.Level) co_await level.Level->AnimateUnlock();
}

}  // namespace lobby

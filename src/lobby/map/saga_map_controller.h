#pragma once

#include <vector>

#include "frame/prelude.h"
#include "lobby/map/saga_level_wrapper.h"

namespace engine {
class StateGraph;
}

namespace lobby {

class SagaChunk;
class SagaMapCameraController;

/// The landscape of levels. Its chunks lie along +z and together make one cycle, which repeats for as many levels as
/// there are. Its flows do not guard against each other: the screen runs one at a time.
class SagaMapController final : public Component {
public:
    /// Opens zoomed in on that level.
    void Initialize(int selectedLevelId);
    void Show();
    void Hide();
    void Dispose();
    void SetInteractible(bool value);

    /// An index, or -1.
    int SelectedLevel() const { return _selectedLevel; }
    void SetSelectedLevel(int index) { _selectedLevel = index; }
    int SelectedLevelId() const { return IdAt(_selectedLevel); }

    /// A negative index gives the place of the first level.
    SagaLevelWrapper GetLevelByIndex(int index) const;
    SagaLevelWrapper GetLevelById(int id) const { return GetLevelByIndex(GetLevelIndex(id)); }
    /// Logs an error and gives the selected level for an unknown id.
    int GetLevelIndex(int id) const;
    /// The level that a marker shows when its chunk stands in that slot.
    int GetLevelIndex(int chunk, int level) const;

    /// The markers take no clicks from here until the end of the next `ZoomOut`.
    Task<> ZoomToLevel(SagaLevelWrapper level, bool animate);
    Task<> ZoomOut(bool animate);
    /// The camera and the squad's truck go there together.
    Task<> MoveToLevelId(SagaLevelWrapper level);
    Task<> MovePlayerToLevel(SagaLevelWrapper level);
    Task<> AnimateCompleteLevel(SagaLevelWrapper level);
    Task<> AnimateUnlockLevel(SagaLevelWrapper level);

    void OnDestroyed() override { Dispose(); }

private:
    static constexpr int NEIGHBOUR_LEVELS_COUNT = 3;

    void MeasureChain();
    void FitCameraBox();
    void OnChunkActivated(SagaChunk& chunk);
    int IdAt(int index) const;
    std::vector<Ref<SagaMapLevel>> NeighboursOf(int index) const;
    /// Takes the camera to a level whose marker is elsewhere, and gives the level as it is afterwards.
    Task<SagaLevelWrapper> BringIntoPlace(SagaLevelWrapper level);
    void Select(const SagaLevelWrapper& level, bool animate);
    void ParkPlayer();
    bool StandPlayerAtStart(const std::vector<Vector3>& road);

    std::vector<Ref<SagaChunk>> _chunks;
    Ref<SagaMapCameraController> _camera;
    Ref<engine::StateGraph> _zoomEffects;
    Ref<engine::StateGraph> _player;
    float _playerSpeed = 1.f;

    std::vector<int> _levelIds;
    std::vector<Ref<SagaMapLevel>> _levels;  // the markers of one cycle
    std::vector<int> _levelsPerChunk;
    int _levelsPerCycle = 0;
    float _cycleSize = 0.f;
    int _selectedLevel = -1;
    ENGINE_FIELDS(SagaMapController, Component, _chunks, _camera, _zoomEffects, _player, _playerSpeed)
};

}  // namespace lobby

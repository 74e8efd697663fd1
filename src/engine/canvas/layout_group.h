#pragma once

#include <vector>

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/insets.h"
#include "engine/canvas/layout_source.h"
#include "engine/text/alignment.h"

namespace engine {

/// The base of components that place the children of their object. Distances run from the top left corner.
class LayoutGroup : public CanvasElement, public LayoutSource {
public:
    Insets Padding() const { return _padding; }
    void SetPadding(Insets padding) { _padding = padding; }

    void Arrange(int axis, bool fromScratch);

protected:
    using Members = std::vector<engine::UiRect*>;

    /// The active children that are neither ignored nor about to be destroyed.
    Members FindMembers() const;
    virtual void Place(const Members& members, int axis) = 0;
    /// The length inside the padding.
    float Room(int axis) const;
    /// Where something of this length starts when it is aligned inside the padding.
    float AlignedStart(int axis, float length) const;
    /// Puts a member that takes `length` at `start`.
    static void PlaceAt(engine::UiRect& member, int axis, float start, float length);

private:
    Insets _padding{0, 0, 0, 0};
    Alignment _align = Alignment::Center;
    ENGINE_FIELDS(LayoutGroup, CanvasElement, _padding, _align)
};

}  // namespace engine

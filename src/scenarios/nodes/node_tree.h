#pragma once

#include <vector>

#include "frame/prelude.h"

namespace level_scenarios {

class LevelScenarioNode;

/// Walking and editing a scenario's tree, however a node happens to keep its children. An index outside the children
/// gives nothing and changes nothing.
class ILevelScenarioNode {
public:
    enum class ChildrenType { None, Single, Multiple };

    virtual ChildrenType GetChildrenType() const = 0;
    /// Counts empty places too.
    int ChildrenCount() const;
    Ref<LevelScenarioNode> GetChild(int index) const;
    /// -1 for a node that is no child.
    int GetChildIndex(const Ref<LevelScenarioNode>& node) const;

    virtual void SetChild(int index, Owned<LevelScenarioNode> node);
    /// With a single place, inserting fills it and removing empties it.
    virtual void InsertChild(int index, Owned<LevelScenarioNode> node) { SetChild(index, std::move(node)); }
    virtual void RemoveChild(int index) { SetChild(index, nullptr); }

protected:
    ~ILevelScenarioNode() = default;

    /// The place of that child, or null past the ends.
    virtual Owned<LevelScenarioNode>* Slot(int index) = 0;

    /// For nodes that keep each child in the `Event` of a record.
    template <class Record>
    static Owned<LevelScenarioNode>* EventSlot(std::vector<Record>& records, int index) {
        return IsIndexOf(records, index) ? &records[index].Event : nullptr;
    }
    template <class T>
    static bool IsIndexOf(const std::vector<T>& list, int index) {
        return index >= 0 && index < std::ssize(list);
    }
    template <class T>
    static void InsertElement(std::vector<T>& list, T element, int index) {
        list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), std::move(element));
    }
    template <class T>
    static void RemoveElement(std::vector<T>& list, int index) {
        if (IsIndexOf(list, index)) list.erase(list.begin() + index);
    }

private:
    const Owned<LevelScenarioNode>* Peek(int index) const { return const_cast<ILevelScenarioNode*>(this)->Slot(index); }
};

}  // namespace level_scenarios

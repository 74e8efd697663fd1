/*
 * Keeps objects in numbered slots and lets handles check whether theirs is still there.
 * Construction claims a slot, Destroy only queues, and FlushDestroyed later ends the queued
 * objects. Expiry empties the slot at once, while the memory goes with the last pin.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/type_info.h"

namespace engine {
namespace {

// Slot 0 is never occupied, so that the default handle resolves to nothing without a test of its own.
constinit detail::Slot nobody;

struct ObjectTable {
    std::vector<detail::Slot> Slots{1};
    std::vector<std::uint32_t> Vacant;
    std::vector<Handle> Doomed;
    std::size_t Live = 0;
    int Expected = 0;
    bool Flushing = false;
};

// Never freed: references held by static variables may be tested while the program ends.
ObjectTable& Table() {
    static auto* table = new ObjectTable;
    return *table;
}

}  // namespace

// Lets a default handle resolve before the table exists; the first Object points this at the real
// slots.
constinit detail::Slot* detail::slots = &nobody;

void detail::ExpectObject() {
    ++Table().Expected;
}

void detail::ThrowDeadReference(const std::type_info& pointerType) {
    std::string name = CppNameOf(pointerType);
    name.pop_back();
    throw DeadReference("Empty or dead reference to " + name);
}

Object::Object() : _scope(TaskScope::Active()) {
    ObjectTable& table = Table();
    if (table.Expected == 0) throw std::logic_error("An Object comes from Make<T>(), never by value");
    --table.Expected;
    if (table.Vacant.empty()) {
        table.Vacant.push_back(static_cast<std::uint32_t>(table.Slots.size()));
        table.Slots.emplace_back();
        // Growth may move the slots, so the pointer that Handle::Resolve reads must follow.
        detail::slots = table.Slots.data();
    }
    const std::uint32_t index = table.Vacant.back();
    table.Vacant.pop_back();
    table.Slots[index].Occupant = this;
    _handle = {index, table.Slots[index].Generation};
    ++table.Live;
}

Object::~Object() {
    // Handles taken during the failed construction must go dead too.
    if (!IsDestroyed()) Vacate();  // a derived constructor threw
    --Table().Live;
}

void Object::Destroy() {
    if (std::exchange(_doomed, true)) return;
    Table().Doomed.push_back(_handle);
}

void Object::DestroyNow() {
    RunLogged([this] { OnDestroyed(); });
    // Reached even when OnDestroyed throws, since RunLogged catches.
    Expire();
}

void Object::Expire() {
    _doomed = true;
    Vacate();
    // Comes last because it may delete this object.
    Pin::Release(*this);
}

void Object::Vacate() {
    detail::Slot& slot = detail::slots[_handle.Index];
    slot.Occupant = nullptr;
    // Old handles stay dead when the slot is reused: {5, 1} does not match generation 2.
    ++slot.Generation;
    Table().Vacant.push_back(_handle.Index);
}

void Object::FlushDestroyed() {
    ObjectTable& table = Table();
    // A nested call returns at once; the outer loop rereads the size and so reaches what was added
    // meanwhile.
    if (std::exchange(table.Flushing, true)) return;
    for (std::size_t i = 0; i < table.Doomed.size(); ++i) {  // the list grows as owners go
        if (Object* object = table.Doomed[i].Resolve()) object->DestroyNow();
    }
    table.Doomed.clear();
    table.Flushing = false;
}

std::size_t Object::LiveCount() {
    return Table().Live;
}

void Pin::Release(Object& object) {
    if (--object._pins == 0) delete &object;
}

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "engine/core/object.h"

namespace engine {

struct Operation;
template <class T>
struct Codec;
class Cloner;
class Reader;

/// Calls that content has wired up: `[{"target": "@Gate", "call": "SetActive", "argument": false}]`. The target's node
/// or one of its components must offer the method through ENGINE_OPERATION.
class CallbackList {
public:
    /// Dead targets are skipped; a call that throws is logged and the rest still run.
    /// A call written with `"passValue": true` is given `value` in place of an argument of its own.
    void Invoke(const Json& value = {}) const;
    bool IsEmpty() const { return _calls.empty(); }

private:
    friend struct Codec<CallbackList>;

    struct Call {
        Ref<Object> Target;
        const Operation* Method = nullptr;
        Json Argument;
        bool PassesValue = false;
    };

    std::vector<Call> _calls;
};

template <>
struct Codec<CallbackList> {
    static void Read(CallbackList& list, const Json& json, Reader& reader);
    static Json Write(const CallbackList&) { return {}; }
    static void Copy(CallbackList& to, const CallbackList& from, const Cloner& cloner);
};

}  // namespace engine

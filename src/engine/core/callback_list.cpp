/*
 * Resolves the calls written in content to an object and one of its operations while reading, so
 * that Invoke needs no lookup by name. Reading stops with a DataError at the first entry whose
 * target offers no such operation.
 */
#include "engine/core/callback_list.h"

#include "engine/core/codecs.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct WrittenCall {
    std::string target;
    std::string call;
    Json argument;
    bool passValue = false;
    ENGINE_RECORD(WrittenCall, target, call, argument, passValue)
};

}  // namespace

void CallbackList::Invoke(const Json& value) const {
    for (const Call& call : _calls) {
        if (call.Target)
            RunLogged([&] { call.Method->Call(call.Target.Get(), call.PassesValue ? value : call.Argument); });
    }
}

void Codec<CallbackList>::Read(CallbackList& list, const Json& json, Reader& reader) {
    std::vector<WrittenCall> written;
    Codec<decltype(written)>::Read(written, json, reader);
    // Cleared only after parsing, so JSON that throws there leaves the old calls. An entry that
    // fails later leaves the ones before it in the list.
    list._calls.clear();
    for (const WrittenCall& entry : written) {
        CallbackList::Call call{.Argument = entry.argument, .PassesValue = entry.passValue};
        const auto offersMethod = [&](Object& candidate) {
            call.Target = candidate;
            call.Method = TypeRegistry::FindOperation(candidate, entry.call);
            return call.Method != nullptr;
        };
        if (!reader.Links().Node(entry.target, offersMethod)) {
            throw DataError(fmt::format("\"{}\" offers no operation \"{}\"", entry.target, entry.call));
        }
        // Only a written argument is known at load; a passed value first arrives in Invoke.
        if (!call.PassesValue) call.Method->Call(nullptr, call.Argument);
        list._calls.push_back(std::move(call));
    }
}

void Codec<CallbackList>::Copy(CallbackList& to, const CallbackList& from, const Cloner& cloner) {
    to = from;
    for (CallbackList::Call& call : to._calls) {
        // Targets that were cloned too are switched to their copies; others stay on the original
        // object.
        if (Object* copy = cloner.CopyOf(call.Target.GetHandle())) call.Target = copy;
    }
}

}  // namespace engine

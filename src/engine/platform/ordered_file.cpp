/*
 * Numbers each write when it is requested and commits them under one lock, so that a slow worker
 * cannot replace newer content.
 */
#include "engine/platform/ordered_file.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {

void OrderedFile::Write(std::string_view bytes) {
    Commit(++_requested, bytes);
}

void OrderedFile::WriteInBackground(std::function<std::string()> produce) {
    // Only drops workers that have finished; a zero wait never blocks.
    std::erase_if(_workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    _workers.push_back(std::async(std::launch::async, [this, version = ++_requested, produce = std::move(produce)] {
        RunLogged([&] { Commit(version, produce()); });
    }));
}

void OrderedFile::Commit(uint64_t version, std::string_view bytes) {
    const std::lock_guard lock(_mutex);
    // If background write 1 is still producing when write 2 commits, it finds 1 < 2 and is
    // dropped. A write that throws leaves _written alone, so an older one may still land.
    if (version < _written) return;
    WriteFileAtomically(_path, bytes);
    _written = version;
}

}  // namespace engine

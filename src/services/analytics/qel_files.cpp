/*
 * Keeps the state and the events of the qel client as two JSON files, one per subject. Both
 * classes are thin wrappers over the same two templates, which differ only in the type and the
 * subject that makes up the file name. Reading reports its failures in the log and returns
 * nullopt, so a caller sees no difference between a missing file and a bad one.
 */
#include "services/analytics/qel_files.h"

#include "frame/services/log.h"
#include "frame/storage/file_storage_utils.h"
#include "frame/storage/json_helper.h"

namespace analytics {
namespace {

using helpers::JsonHelper;
using stramel::qel::QelEvents;
using stramel::qel::QelState;
using utils::FileStorageUtils;
using utils::Log;

std::string FileName(std::string_view subject) {
    return fmt::format("qel_{}.json", subject);
}

template <class T>
void WriteDocument(std::string_view subject, const T& value) {
    FileStorageUtils::SaveFileToPersistent("", FileName(subject), JsonHelper::SerializeToString(value));
}

void DeleteCorrupted(std::string_view subject) {
    try {
        FileStorageUtils::DeleteFileInCache(FileName(subject));
    } catch (const std::exception& error) {
        // Logged and not passed on, so that ReadDocument can still return nullopt.
        Log::Error("Can't delete corrupted qel {} file from disk: {}", subject, error.what());
    }
}

/// A file the disk will not give up is left where it is, as its content may well be sound; only a file whose content
/// is damaged is deleted.
template <class T>
std::optional<T> ReadDocument(std::string_view subject) {
    // Declared outside the try block so that the parse error can report its length.
    std::string text;
    try {
        // A missing file becomes an empty text, which skips parsing and is not logged.
        text = FileStorageUtils::LoadFileFromPersistent("", FileName(subject)).value_or("");
        // This catch must come first, as std::system_error is itself a std::exception and would
        // otherwise be handled as damaged content.
        if (!text.empty()) return JsonHelper::Deserialize<T>(text);
    } catch (const std::system_error& error) {
        Log::Error("Can't read qel {} file from disk: {}", subject, error.what());
    } catch (const std::exception& error) {
        Log::Error("Can't parse qel {} json (length: {}): {}", subject, text.size(), error.what());
        DeleteCorrupted(subject);
    }
    return std::nullopt;
}

}  // namespace

void QelStateReaderWriter::Write(const QelState& state) {
    WriteDocument("state", state);
}

std::optional<QelState> QelStateReaderWriter::Read() {
    return ReadDocument<QelState>("state");
}

void QelEventsReaderWriter::Write(const QelEvents& events) {
    WriteDocument("events", events);
}

std::optional<QelEvents> QelEventsReaderWriter::Read() {
    return ReadDocument<QelEvents>("events");
}

}  // namespace analytics

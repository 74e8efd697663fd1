/*
 * Packs and unpacks ZIP archives wholly in memory with libzip. Reading opens a source over the
 * given bytes and unpacks every entry into a list; writing builds a new archive from such a list,
 * so adding one file packs all the others again. The smart pointers clean up when a step throws,
 * and since libzip takes over a source on success, an extra count is taken wherever a pointer here
 * still holds it.
 */
#include "frame/storage/zip_utils.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "frame/engine/random_utils.h"

namespace utils {

namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Can't read or write the ZIP archive");
}

Source SourceOver(ByteView data) {
    // The 0 leaves the buffer with the caller: libzip neither copies nor frees it, so the data
    // must outlive the source.
    Source source(zip_source_buffer_create(data.data(), data.size(), 0, nullptr), zip_source_free);
    Require(source != nullptr);
    return source;
}

Archive Open(const Source& source, int flags) {
    // The deleter discards rather than closes, so an archive abandoned by an exception is not
    // written.
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    Require(archive != nullptr);
    zip_source_keep(source.get());  // The archive took over one count.
    return archive;
}

/// Reads in pieces, as the size that an archive states cannot be trusted.
template <class Handle>
Bytes ReadAll(Handle* handle, zip_int64_t (*read)(Handle*, void*, zip_uint64_t)) {
    Bytes bytes;
    std::array<std::uint8_t, 4096> piece{};
    while (const zip_int64_t count = read(handle, piece.data(), piece.size())) {
        // The loop ends at 0, but a negative count, which means an error, gets in and must be
        // stopped before it serves as a length.
        Require(count > 0);
        bytes.insert(bytes.end(), piece.begin(), piece.begin() + count);
    }
    return bytes;
}

Bytes Save(const ZipArchive& entries) {
    const Source output = SourceOver({});
    // Truncating starts an empty archive instead of looking for one in the empty buffer.
    Archive archive = Open(output, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries) {
        const Source content = SourceOver(entry.Data);
        Require(zip_file_add(archive.get(), entry.Name.c_str(), content.get(), ZIP_FL_ENC_UTF_8) >= 0);
        // The archive now owns one count, and `content` gives up its own at the end of this turn.
        // The entry's bytes are still needed until `zip_close`, which does the packing.
        zip_source_keep(content.get());
    }
    // On failure the archive is not freed, so the pointer must still own it here and is released
    // only afterwards.
    Require(zip_close(archive.get()) == 0);
    std::ignore = archive.release();  // Closing freed it.
    // The count kept in `Open` lets the source outlive the archive, so the finished bytes can be
    // read back from it.
    Require(zip_source_open(output.get()) == 0);
    return ReadAll(output.get(), zip_source_read);
}

}  // namespace

Bytes ZipUtils::Unzip(ByteView data) {
    // Unpacks every entry to give the first; an archive with no entries throws
    // `std::out_of_range`.
    return ReadZipFile(data).at(0).Data;
}

Bytes ZipUtils::UnzipRandomFile(ByteView data, IRandom& random) {
    return RandomUtils::GetRandomElementFromList(random, ReadZipFile(data)).Data;
}

ZipArchive ZipUtils::ReadZipFile(ByteView data) {
    const Source source = SourceOver(data);
    const Archive archive = Open(source, ZIP_RDONLY);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    ZipArchive entries;
    for (zip_uint64_t i = 0; i < count; ++i) {
        const File file(zip_fopen_index(archive.get(), i, 0), zip_fclose);
        const char* const name = zip_get_name(archive.get(), i, 0);
        Require(file && name);
        entries.push_back({name, ReadAll(file.get(), zip_fread)});
    }
    return entries;
}

bool ZipUtils::HasFileOfName(const ZipArchive& archive, std::string_view name) {
    return std::ranges::find(archive, name, &ZipEntry::Name) != archive.end();
}

Bytes ZipUtils::CreateZip(const std::string& name, ByteView data) {
    ZipArchive archive;
    return AddFileToZip(archive, data, name);
}

Bytes ZipUtils::AddFileToZip(ZipArchive& archive, ByteView data, const std::string& name) {
    // Checked before the list is touched, so a duplicate name leaves it as it was.
    if (HasFileOfName(archive, name)) throw std::invalid_argument("The archive already holds " + name);
    // The caller's list grows too: adding "b" to a list holding "a" leaves both in it and returns
    // an archive of both.
    archive.push_back({name, {data.begin(), data.end()}});
    return Save(archive);
}

}  // namespace utils

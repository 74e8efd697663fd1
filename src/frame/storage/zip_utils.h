#pragma once

#include <string>
#include <vector>

#include "frame/utils/bytes.h"

namespace utils {

class IRandom;

struct ZipEntry {
    std::string Name;
    Bytes Data;
};
using ZipArchive = std::vector<ZipEntry>;

/// ZIP archives held in memory. A damaged archive, or a missing entry, throws.
struct ZipUtils final {
    /// The bytes of the first entry.
    static Bytes Unzip(ByteView data);
    static Bytes UnzipRandomFile(ByteView data, IRandom& random);
    static ZipArchive ReadZipFile(ByteView data);
    static bool HasFileOfName(const ZipArchive& archive, std::string_view name);

    /// Both give the bytes of the saved archive.
    static Bytes CreateZip(const std::string& name, ByteView data);
    static Bytes AddFileToZip(ZipArchive& archive, ByteView data, const std::string& name);
};

}  // namespace utils

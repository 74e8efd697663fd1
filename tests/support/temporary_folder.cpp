/*
 * Creates a uniquely named folder and removes it with all its contents on destruction.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace support {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "holdout-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the string must be modifiable.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // A destructor must not throw, so a failed removal is ignored.
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace support

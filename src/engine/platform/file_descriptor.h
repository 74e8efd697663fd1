#pragma once

#include <unistd.h>

namespace engine {

/// Owns the result of an `open` call, which may have failed.
class FileDescriptor final {
public:
    explicit FileDescriptor(int number) : _number(number) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (IsOpen()) ::close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

}  // namespace engine

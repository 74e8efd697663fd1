#pragma once

#include <filesystem>
#include <string>

namespace engine {

enum class RuntimePlatform { MacEditor, MacPlayer, WindowsPlayer, WindowsEditor, IPhonePlayer, Android, Other };

/// What is known about the machine. The screen's size and density belong to the window.
struct DeviceInfo {
    /// Reads the machine's facts, and the id from `idFile`, which is created on the first run.
    static DeviceInfo Probe(const std::filesystem::path& idFile);

    /// The game follows its phone rules everywhere.
    RuntimePlatform Platform = RuntimePlatform::Android;
    /// Random: it tells installs apart and says nothing about the machine.
    std::string Id;
    std::string Name;
    std::string Model;
    std::string OperatingSystem;
    std::string Processor;
    /// The English name of the user's language, or "Unknown".
    std::string Language;
    int SystemMemoryMegabytes = 0;
    /// GL ES cannot tell; 0 means unknown.
    int GraphicsMemoryMegabytes = 0;
    /// What GL ES 3.0 guarantees, until a window reports the real limit.
    int MaxTextureSize = 2048;
    /// False until a window finds that its pictures are not drawn by the processor.
    bool HasGraphicsCard = false;
    int ShaderLevel = 30;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace helpers {

/// Facts about the device. A query that the device cannot answer logs an error and gives nothing.
struct AndroidDeviceInfoHelper final {
    /// In bytes.
    struct RamInfo {
        std::int64_t Available = 0;
        std::int64_t Total = 0;
        std::int64_t LowMemoryThreshold = 0;
    };
    struct DisplayInfo {
        int Width = 0;
        int Height = 0;
        float Density = 0;
        float Dpi = 0;
    };
    struct HardwareInfo {
        std::string Brand, Device, Display, Hardware, Manufacturer, Model, Product;
    };

    static std::optional<int> TryGetApiVersion();
    static std::optional<RamInfo> TryGetRamInfo();
    static std::optional<DisplayInfo> TryGetDisplayInfo();
    static std::optional<HardwareInfo> TryGetHardwareInfo();
    /// The name of the chipset.
    static std::optional<std::string> GetSocFromCpuInfo();
};

}  // namespace helpers

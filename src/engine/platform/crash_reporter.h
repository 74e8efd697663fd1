#pragma once

#include <map>
#include <string>

namespace engine {

struct CrashReporterOptions {
    std::string Release;
    std::string Environment;
    std::string UserId;
    double TraceSampleRate = 0;
    /// Whether an application that stops responding is reported.
    bool DetectHangs = true;
};

/// Collects what a crash report should say about the run.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void Start(const CrashReporterOptions& options) = 0;
    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
};

/// Keeps what it is told where a debugger or a test can see it, and sends nothing.
class StandInCrashReporter final : public ICrashReporter {
public:
    void Start(const CrashReporterOptions& options) override { Options = options; }
    void SetMetadata(const std::string& key, const std::string& value) override { Metadata[key] = value; }

    CrashReporterOptions Options;
    std::map<std::string, std::string> Metadata;
};

}  // namespace engine

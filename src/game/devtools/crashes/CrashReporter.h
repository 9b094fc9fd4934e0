// Hears the errors and exceptions that any thread logs, and hands one a frame to the settings to be shown.
#pragma once

#include "game/devtools/crashes/CrashReporterSettings.h"
#include "game/foundation/SingletonBehavior.h"

#include <deque>
#include <mutex>

namespace glimmets
{

class CrashReporter : public SingletonBehavior<CrashReporter>
{
public:
    static void Describe(Type<CrashReporter>& type);

    bool HasSkipped() const { return !logsSkipped.empty(); }

private:
    void AwakeDerived() override;
    void Update() override { TryProcessLog(); }
    void OnLog(LogLevel type, const std::string& message);
    std::optional<CrashLog> TakeOldest();
    void TryProcessLog();
    /// Answers whether the log was shown.
    static bool DisplayLog(LogDisplayOptions options, const CrashLog& log);

    /// The crash report screen. Logs wait while it is up.
    Handle<SceneObject> ui;
    std::mutex mutex;
    std::deque<CrashLog> logsToHandle;
    std::vector<CrashLog> logsSkipped;
    /// Last, so that it stops before the rest is gone.
    std::optional<Log::Listener> listener;
};

} // namespace glimmets

/*
 * A log listener queues problems on whichever thread logged them, and Update takes them off again.
 * The mutex guards that queue only, not the list of skipped logs. Ignored logs are dropped in
 * passing, while the rest keep their order and wait for later frames.
 */
#include "game/devtools/crashes/CrashReporter.h"

namespace glimmets
{

REGISTER_TYPE(CrashReporter, Component);

void CrashReporter::Describe(Type<CrashReporter>& type)
{
    type.OptionalField("ui", &CrashReporter::ui);
}

void CrashReporter::AwakeDerived()
{
    KeepAcrossScenes(GetObject());
    listener.emplace([this](LogLevel type, const std::string& message) { OnLog(type, message); });
}

void CrashReporter::OnLog(LogLevel type, const std::string& message)
{
    if (type < LogLevel::Error)
        return;
    // All that an exception knows of its whereabouts is the component named at the end of its message.
    const size_t place = message.rfind(" (in ");
    // A message "No target (in Turret)" is split into "No target" and "(in Turret)", as place + 1
    // steps over the space. Without such an ending the whole message is kept and the trace stays
    // empty.
    const std::scoped_lock lock(mutex);
    logsToHandle.push_back({type, message.substr(0, place), place == message.npos ? "" : message.substr(place + 1)});
}

std::optional<CrashLog> CrashReporter::TakeOldest()
{
    const std::scoped_lock lock(mutex);
    if (logsToHandle.empty())
        return std::nullopt;
    CrashLog log = std::move(logsToHandle.front());
    logsToHandle.pop_front();
    return log;
}

void CrashReporter::TryProcessLog()
{
    // Nothing is taken before the settings exist, so early logs stay queued.
    CrashReporterSettings* settings = CrashReporterSettings::Instance();
    if (!settings || (ui && ui->ActiveSelf()))
        return;
    while (const std::optional<CrashLog> log = TakeOldest())
    {
        if (settings->ShouldIgnoreLog(*log))
            continue;
        // Only the level Error itself can be skipped; anything above it kills.
        const bool isSkippable = log->type == LogLevel::Error;
        if (isSkippable)
            logsSkipped.push_back(*log);
        if (DisplayLog(isSkippable ? LogDisplayOptions::Skippable : LogDisplayOptions::Killing, *log))
            return;
    }
}

bool CrashReporter::DisplayLog(LogDisplayOptions options, const CrashLog& log)
{
    Require(CrashReporterSettings::Instance(), "crash reporter settings").OnDisplayLog(options, log);
    return options != LogDisplayOptions::Hidden;
}

} // namespace glimmets

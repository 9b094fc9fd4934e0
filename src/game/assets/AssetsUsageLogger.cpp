/*
 * Collects the ids of requested assets in a sorted set and keeps it in a text file, with the
 * recording state in the preferences, so that a recording can go on in the next run. The time
 * limit has no clock of its own: it is checked when an asset is requested or the state is saved.
 * Initialize() and Shutdown() must pair up, as they add and remove the same callback.
 */
#include "game/assets/AssetsUsageLogger.h"

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Platform.h"
#include "game/assets/VAMAPI.h"

#include <fstream>

namespace glimmets
{

namespace
{
constexpr const char* prefRecordingKey = "AssetsUsageLogger.Recording";
constexpr const char* prefDurationKey = "AssetsUsageLogger.MaxDuration";
constexpr const char* prefTimerKey = "AssetsUsageLogger.Timer";
} // namespace

std::filesystem::path AssetsUsageLogger::LogFile()
{
    return Platform::DataFolder() / "AssetsUsageLog.txt";
}

void AssetsUsageLogger::Initialize()
{
    Load();
    // Restarts the clock, so that time between runs does not count towards the limit.
    lastTimerUpdateValue = Time::Now();
    VAMAPI::RegisterGetAssetMonitor({this, &AssetsUsageLogger::OnVAMAssetLoaded}, false);
}

void AssetsUsageLogger::Shutdown()
{
    Save();
    VAMAPI::UnregisterGetAssetMonitor({this, &AssetsUsageLogger::OnVAMAssetLoaded});
}

void AssetsUsageLogger::StartRecording(float seconds)
{
    if (std::exchange(recording, true))
        return;
    duration = seconds;
    timer = 0;
    lastTimerUpdateValue = Time::Now();
    // Ids already in the file are kept, so a new recording adds to the old log.
    LoadLog();
    Save();
}

void AssetsUsageLogger::StopRecording()
{
    if (!std::exchange(recording, false))
        return;
    // Must come before the clear, or the ids gathered since the last save would be lost.
    SaveLog();
    log.clear();
    lastSavedLogSize = 0;
    duration = timer = 0;
    Save();
}

void AssetsUsageLogger::Load()
{
    recording = Preferences::GetInt(prefRecordingKey) != 0;
    duration = Preferences::GetFloat(prefDurationKey);
    timer = Preferences::GetFloat(prefTimerKey);
    if (recording)
        LoadLog();
}

void AssetsUsageLogger::Save()
{
    // This may reach the limit and stop the recording, so the values are written only afterwards.
    UpdateTimer();
    Preferences::SetInt(prefRecordingKey, recording ? 1 : 0);
    Preferences::SetFloat(prefDurationKey, duration);
    Preferences::SetFloat(prefTimerKey, timer);
    if (recording)
        SaveLog();
}

void AssetsUsageLogger::LoadLog()
{
    log.clear();
    std::ifstream file(LogFile());
    for (std::string line; std::getline(file, line);)
        log.insert(line);
    lastSavedLogSize = log.size();
}

void AssetsUsageLogger::SaveLog()
{
    // Ids are only added during a recording, so an equal size means nothing new to write.
    if (log.size() == lastSavedLogSize)
        return;
    Files::WriteText(LogFile(), fmt::format("{}\n", fmt::join(log, "\n")));
    lastSavedLogSize = log.size();
}

void AssetsUsageLogger::UpdateTimer()
{
    if (!recording || duration <= 0)
        return;
    timer += Time::Now() - std::exchange(lastTimerUpdateValue, Time::Now());
    if (timer >= duration)
        StopRecording();
}

void AssetsUsageLogger::OnVAMAssetLoaded(const GetAssetMonitor::Payload& payload)
{
    // The time is counted first, so a request that arrives after the limit is not logged.
    UpdateTimer();
    if (recording)
        log.insert(payload.assetId);
}

} // namespace glimmets

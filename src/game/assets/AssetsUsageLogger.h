// A developer tool that records which assets are asked for, across runs, until its time is up.
#pragma once

#include "game/assets/GetAssetMonitor.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{

class AssetsUsageLogger : public Singleton<AssetsUsageLogger>
{
public:
    static std::filesystem::path LogFile();

    // Resumes a recording of an earlier run, and starts listening.
    void Initialize();
    void Shutdown();
    // 0 seconds means no limit.
    void StartRecording(float seconds);
    void StopRecording();
    bool IsRecording() const { return recording; }

private:
    void Load();
    void Save();
    void LoadLog();
    void SaveLog();
    void UpdateTimer();
    void OnVAMAssetLoaded(const GetAssetMonitor::Payload& payload);

    bool recording = false;
    float duration = 0;
    float timer = 0;
    float lastTimerUpdateValue = 0;
    std::set<std::string> log;
    size_t lastSavedLogSize = 0;
};

} // namespace glimmets

// Reports the start and the end of a play session, and its breaks, each with a summary of the player's progress.
#pragma once

#include "game/devtools/analytics/ZRVObject.h"
#include "game/foundation/SingletonBehavior.h"

namespace glimmets::Reporting
{

struct SessionZRVObject : ZRVObject
{
    SessionZRVObject();
};

class SessionReporting : public SpawningSingletonBehavior<SessionReporting>
{
public:
    static void Create() { Instance(); }

private:
    void AwakeDerived() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override { OnApplicationPause(!focused); }
    void OnApplicationQuit() override;
};

} // namespace glimmets::Reporting

// The tutorial: steps that each wait for a notification and for other steps, then show a card. The game knows nothing
// of them; it only announces what happens.
#pragma once

#include "game/Texts.h"
#include "game/actors/events/ActorEventRelayManager.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/Singleton.h"
#include "game/profile/ProfileData.h"

namespace glimmets
{

namespace FTUE
{
struct EventHook
{
    static void Describe(Type<EventHook>& type);

    /// In lower case, for an event with a payload.
    std::string message;
    OptionalText arg;
};

struct StepData
{
    /// Text keys and asset ids; any may be empty.
    struct UI
    {
        static void Describe(Type<UI>& type);

        std::string header;
        std::string info;
        std::string action;
        std::string imagePath;
        std::string videoPath;
        std::string animationPrefabPath;
    };

    static void Describe(Type<StepData>& type);

    std::string ID;
    std::vector<EventHook> hooks;
    std::vector<std::string> requiredCompleteStepsByID;
    bool isASavedStep = false;
    UI ui;
};

struct Step
{
    StepData data;
    bool isComplete = false;
};
} // namespace FTUE

struct FTUEStateData
{
    static void Describe(Type<FTUEStateData>& type);

    std::string ID;
    bool isComplete = true;
};

class FTUEStateProfileData : public JsonProfileData<std::vector<FTUEStateData>>
{
public:
    bool IsCompleted(const std::string& state) const;
    void AddCompleted(const std::string& state);
    void Reset();

private:
    std::vector<FTUEStateData> ConstructDefaultData() override { return {}; }
};

class FTUEManager : public Singleton<FTUEManager>
{
public:
    /// Throws when a step requires one that does not exist.
    void BuildSteps();
    void LoadStepStates();
    bool IsComplete() const;
    bool IsStepComplete(const std::string& step) const { return steps.at(step).isComplete; }
    /// Has the player go through it again.
    void ResetTutorial();

private:
    void OnTrigger(FTUE::Step& step, const std::string& eventName, const EventArgs* payload);
    void SaveWithRequirements(const std::string& id);

    OrderedMap<std::string, FTUE::Step> steps;
    std::optional<ActorEventRelayManager> actorRelay;
};

} // namespace glimmets

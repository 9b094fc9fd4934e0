// The tutorial: steps that each wait for a notification and for other steps, then show a card. The game knows nothing
// of them; it only announces what happens, and the step file decides which announcements matter.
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

    /// "message", or "message: arg" when there is an argument.
    std::string ToString() const;

    /// Events arrive in lower case, so a hook on an event with a payload must be written so.
    std::string message;
    /// The text form of the payload; absent matches no payload's text.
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
    /// A step made while authoring, with a fresh id of 32 lower-case hexadecimal digits.
    static StepData MakeNew();

    std::string ID;
    std::vector<EventHook> hooks;
    std::vector<std::string> requiredCompleteStepsByID;
    bool isASavedStep = false;
    UI ui;
};

/// The step file as it is written.
struct FTUEStepsData
{
    static void Describe(Type<FTUEStepsData>& type);

    OrderedMap<std::string, StepData> stepsByID;
};

class FTUEStepMaster;

/// One step, listening on the bus for its hooks once it is attached.
class Step : public Tracked
{
public:
    explicit Step(StepData data) : data(std::move(data)) {}

    const StepData& GetStepData() const { return data; }
    StepData& GetStepData() { return data; }
    const std::vector<Step*>& RequiredCompleteSteps() const { return requiredCompleteSteps; }
    std::vector<Step*>& RequiredCompleteSteps() { return requiredCompleteSteps; }
    bool IsComplete() const { return isComplete; }
    void SetIsComplete(bool value) { isComplete = value; }

    /// Finds the required steps by id; throws for one that names no step.
    void Link(const FTUEStepMaster& master);
    void Attach();
    /// Its handlers leave the bus. One that is destroyed is passed over there anyway.
    void Detach();
    /// The required steps' ids, from the links, as they are to be written.
    void WriteRequirements();

private:
    void OnTrigger(const std::string& eventName, const EventArgs* payload);
    bool Matches(const std::string& eventName, const EventArgs* payload) const;
    void SaveCompletion() const;

    StepData data;
    std::vector<Step*> requiredCompleteSteps;
    bool isComplete = false;
    std::vector<std::string> attachedTo;
};

/// All steps, by their key in the file, in the file's order.
class FTUEStepMaster
{
public:
    /// Makes, links and attaches every step; throws on an unknown or circular requirement.
    explicit FTUEStepMaster(const FTUEStepsData& file);

    FTUEStepsData ToData() const;

    OrderedMap<std::string, std::unique_ptr<Step>> steps;

private:
    void RejectCycles() const;
};
} // namespace FTUE

struct FTUEStateData
{
    static void Describe(Type<FTUEStateData>& type);

    std::string ID;
    bool isComplete = true;
};

/// The steps that the player has completed, among those that are remembered.
class FTUEStateProfileData : public JsonProfileData<std::vector<FTUEStateData>>
{
public:
    bool IsCompleted(const std::string& state) const;
    void AddCompleted(const std::string& state);
    void Reset();
    /// Throws when an id is listed twice.
    void LoadFromString(const std::string& content) override;

private:
    std::vector<FTUEStateData> ConstructDefaultData() override { return {}; }

    std::unordered_map<std::string, size_t> dict;
};

class FTUEManager : public Singleton<FTUEManager>
{
public:
    using Singleton::Reset;

    /// The step file, or an empty one, which is then written where the file is authored.
    static FTUE::FTUEStepsData FromFile();

    /// Throws when a step requires one that does not exist.
    void BuildSteps();
    void LoadStepStates();
    bool IsComplete() const;
    /// Throws for an id that names no step.
    bool IsStepComplete(const std::string& step) const;
    /// Has the player go through it all again.
    void Reset();
    /// Resets the tutorial when `change` is true; answers whether it is complete.
    bool ActivateFTUE(bool change);

    // Maintaining the step file.
    void AddStep(FTUE::StepData stepData);
    void RemoveSteps(const std::vector<std::string>& markedForDelete);
    void SaveSteps();

    const FTUE::FTUEStepMaster& StepMaster() const { return Require(stepMaster, "tutorial steps"); }
    FTUE::FTUEStepMaster& StepMaster() { return Require(stepMaster, "tutorial steps"); }

private:
    std::unique_ptr<FTUE::FTUEStepMaster> stepMaster;
    std::optional<ActorEventRelayManager> actorRelay;
};

} // namespace glimmets

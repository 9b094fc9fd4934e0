/*
 * Turns the step file into live steps and keeps what the player has completed. BuildSteps makes
 * the steps, links them to their requirements and puts them on the event bus; LoadStepStates then
 * sets their flags from the profile record, so it has to come second. From there events drive each
 * step: OnTrigger checks payload and requirements, marks the step, records it if it is a saved one
 * and starts its card. The other manager methods query, reset or edit the steps and write them
 * back to the authored file.
 */
#include "game/ui/tutorial/FTUEManager.h"

#include "engine/io/Files.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/foundation/TextSource.h"
#include "game/net/NetworkManager.h"
#include "game/profile/ProfileDataManager.h"
#include "game/publisher/AmbServer.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/tutorial/FTUEMenu.h"

#include <random>

namespace glimmets
{

namespace
{
constexpr const char* stepFile = "XML/Database/FTUESteps";
// Where the step file is authored, below the working folder.
constexpr const char* authoredFolder = "Assets/Resources/XML/Database/";
constexpr const char* authoredFile = "Assets/Resources/XML/Database/FTUESteps.json";

std::shared_ptr<FTUEStateProfileData> Record()
{
    return NetworkManager::DataServer()->PlayerData().GetOrCreateProfileData<FTUEStateProfileData>();
}

void WriteAuthoredFile(const FTUE::FTUEStepsData& file)
{
    if (!Files::Exists(authoredFolder))
        Files::CreateFolder(authoredFolder);
    Files::WriteText(authoredFile, ToJson(file).Dump(4));
}

// Takes the step by value, because the routine runs on over later frames, when the Step it came
// from may have been removed.
Routine ShowCard(FTUE::StepData step)
{
    // Never inside the notification, whose sender may be in the middle of showing a menu.
    co_await NextFrame();
    co_await Until([] { return !MenuManager::Instance().Transition().IsMenuPreparing(); });
    MenuManager::Instance().Push<FTUEMenu>(std::make_shared<FTUEMenu::FTUEMenuContextData>(std::move(step)),
                                           MenuManager::Options::None);
}
} // namespace

REGISTER_TYPE(FTUEStateProfileData, ProfileData);

namespace FTUE
{
void EventHook::Describe(Type<EventHook>& type)
{
    type.Field("message", &EventHook::message);
    type.Field("arg", &EventHook::arg);
}

std::string EventHook::ToString() const
{
    // An absent and an empty argument read the same here, though Matches tells them apart: an
    // empty one equals an empty payload text.
    return !arg || arg->empty() ? message : fmt::format("{0}: {1}", message, *arg);
}

void StepData::UI::Describe(Type<UI>& type)
{
    type.Field("header", &UI::header);
    type.Field("info", &UI::info);
    type.Field("action", &UI::action);
    type.Field("imagePath", &UI::imagePath);
    type.Field("videoPath", &UI::videoPath);
    type.Field("animationPrefabPath", &UI::animationPrefabPath);
}

void StepData::Describe(Type<StepData>& type)
{
    type.Field("ID", &StepData::ID);
    type.Field("hooks", &StepData::hooks);
    type.Field("requiredCompleteStepsByID", &StepData::requiredCompleteStepsByID);
    type.Field("isASavedStep", &StepData::isASavedStep);
    type.Field("ui", &StepData::ui);
}

StepData StepData::MakeNew()
{
    // Outside the game's random source, which must not move on because of an authoring tool.
    std::random_device source;
    std::string id;
    // Four 32-bit values of eight digits each, padded with zeros, give the 32 digits.
    for (int i = 0; i < 4; ++i)
        id += fmt::format("{:08x}", source());
    StepData data;
    data.ID = std::move(id);
    return data;
}

void FTUEStepsData::Describe(Type<FTUEStepsData>& type)
{
    type.Field("stepsByID", &FTUEStepsData::stepsByID);
}

void Step::Link(const FTUEStepMaster& master)
{
    // Emptied first, so linking again does not double the entries. The pointers are borrowed from
    // the master, which owns the steps; a step must leave these lists before it is erased.
    requiredCompleteSteps.clear();
    for (const std::string& required : data.requiredCompleteStepsByID)
    {
        const auto* found = master.steps.Find(required);
        if (!found)
            throw FormatError(fmt::format("The tutorial step {} requires the unknown step {}", data.ID, required));
        requiredCompleteSteps.push_back(found->get());
    }
}

void Step::Attach()
{
    for (const EventHook& hook : data.hooks)
    {
        EventManager::RegisterToEvent(hook.message, {this, &Step::OnTrigger});
        // Remembered apart from the hooks, which can be edited through GetStepData, so that Detach
        // still removes what was registered.
        attachedTo.push_back(hook.message);
    }
}

void Step::Detach()
{
    // The exchange leaves the list empty, so a second Detach does nothing.
    for (const std::string& message : std::exchange(attachedTo, {}))
        EventManager::UnregisterFromEvent(message, {this, &Step::OnTrigger});
}

void Step::WriteRequirements()
{
    data.requiredCompleteStepsByID.clear();
    for (const Step* required : requiredCompleteSteps)
        data.requiredCompleteStepsByID.push_back(required->data.ID);
}

void Step::OnTrigger(const std::string& eventName, const EventArgs* payload)
{
    if (isComplete || !Matches(eventName, payload))
        return;
    // An event that comes too early is not remembered: the step waits for the next one.
    if (!std::ranges::all_of(requiredCompleteSteps, &Step::IsComplete))
        return;
    // Set before saving and showing, so a further event for this step stops at the first check.
    isComplete = true;
    if (data.isASavedStep)
    {
        SaveCompletion();
        NetworkManager::BackgroundSavePlayer();
    }
    MenuManager::Instance().StartRoutine(ShowCard(data));
}

bool Step::Matches(const std::string& eventName, const EventArgs* payload) const
{
    // Any hook's event completes a step when it has no payload. One with a payload must be what every hook asks for.
    if (!payload)
        return true;
    const std::string text = payload->ToString();
    // With a single hook "a: 3", event a with payload text "3" matches and "4" does not. With
    // hooks "a: 3" and "b: 3", no event with a payload matches, since its name cannot equal both.
    return std::ranges::all_of(data.hooks,
                               [&](const EventHook& hook) { return hook.message == eventName && hook.arg == text; });
}

// Records the step and everything it requires, directly or not, even steps that are not saved ones
// themselves. If C requires B and B requires A, and only C is saved, all three are written;
// otherwise A and B would be open again after a load while C is complete.
void Step::SaveCompletion() const
{
    const std::shared_ptr<FTUEStateProfileData> record = Record();
    std::vector<const Step*> pending{this};
    std::unordered_set<const Step*> seen{this};
    while (!pending.empty())
    {
        const Step* step = pending.back();
        pending.pop_back();
        record->AddCompleted(step->data.ID);
        // A requirement shared by two steps is queued once.
        for (const Step* required : step->requiredCompleteSteps)
            if (seen.insert(required).second)
                pending.push_back(required);
    }
}

FTUEStepMaster::FTUEStepMaster(const FTUEStepsData& file)
{
    // The key in the file must equal the step's ID: completion is recorded under the ID but read
    // back under the key.
    for (const auto& [id, definition] : file.stepsByID)
        steps.Add(id, std::make_unique<Step>(definition));
    // Linking waits until every step exists, so a step may require one that stands later in the
    // file. Attaching comes last, so a file that is refused leaves no step on the bus.
    for (auto& [id, step] : steps)
        step->Link(*this);
    RejectCycles();
    for (auto& [id, step] : steps)
        step->Attach();
}

FTUEStepsData FTUEStepMaster::ToData() const
{
    FTUEStepsData file;
    for (const auto& [id, step] : steps)
        file.stepsByID.Add(id, step->GetStepData());
    return file;
}

// Walks the requirements depth first. With A requiring B and B requiring A, the walk marks A and B
// as Visiting, meets A again while it is still open, and throws. A step marked Done was walked
// before and is skipped.
void FTUEStepMaster::RejectCycles() const
{
    // A step that requires itself, however indirectly, could never complete.
    enum class Mark
    {
        Visiting,
        Done
    };
    std::unordered_map<const Step*, Mark> marks;
    const std::function<void(const Step&)> visit = [&](const Step& step) {
        const auto [entry, isNew] = marks.emplace(&step, Mark::Visiting);
        if (!isNew)
        {
            if (entry->second == Mark::Visiting)
                throw FormatError("The tutorial step " + step.GetStepData().ID + " requires itself");
            return;
        }
        for (const Step* required : step.RequiredCompleteSteps())
            visit(*required);
        // Looked up anew, because the visits in between may have grown the map and made the
        // iterator invalid.
        marks[&step] = Mark::Done;
    };
    for (const auto& [id, step] : steps)
        visit(*step);
}
} // namespace FTUE

void FTUEStateData::Describe(Type<FTUEStateData>& type)
{
    type.Field("ID", &FTUEStateData::ID);
    type.Field("isComplete", &FTUEStateData::isComplete);
}

// Being listed is what counts; the entry's isComplete flag is not consulted.
bool FTUEStateProfileData::IsCompleted(const std::string& state) const
{
    Data();
    return dict.contains(state);
}

void FTUEStateProfileData::AddCompleted(const std::string& state)
{
    if (IsCompleted(state))
        return;
    Data().push_back({state, true});
    // The index maps each id to its place in the list, here the entry just added.
    dict.emplace(state, Data().size() - 1);
    MarkAsChanged();
}

void FTUEStateProfileData::Reset()
{
    Data().clear();
    dict.clear();
    MarkAsChanged();
}

void FTUEStateProfileData::LoadFromString(const std::string& content)
{
    JsonProfileData::LoadFromString(content);
    // The index is rebuilt from the loaded list, so nothing of the former record remains in it.
    dict.clear();
    for (size_t i = 0; i < Data().size(); ++i)
        if (!dict.emplace(Data()[i].ID, i).second)
            throw FormatError("The tutorial record lists the step " + Data()[i].ID + " twice");
}

FTUE::FTUEStepsData FTUEManager::FromFile()
{
    if (const std::optional<std::string> text = TextSource::Assets().Find(stepFile))
        return FromJson<FTUE::FTUEStepsData>(Json::Parse(*text, stepFile));
    FTUE::FTUEStepsData empty;
    WriteAuthoredFile(empty);
    return empty;
}

void FTUEManager::BuildSteps()
{
    // The new master is complete before it replaces the old one, so when the file is refused the
    // old steps stay. New steps all start as not complete.
    stepMaster = std::make_unique<FTUE::FTUEStepMaster>(FromFile());
    if (!actorRelay)
        actorRelay.emplace();
    actorRelay->Subscribe();
}

void FTUEManager::LoadStepStates()
{
    const std::shared_ptr<FTUEStateProfileData> record = Record();
    // Sets the flag either way and shows no card.
    for (auto& [id, step] : StepMaster().steps)
        step->SetIsComplete(record->IsCompleted(id));
}

bool FTUEManager::IsComplete() const
{
    // Without steps, whether not built yet or an empty file, the tutorial counts as complete.
    return !stepMaster ||
           std::ranges::all_of(stepMaster->steps, [](const auto& entry) { return entry.second->IsComplete(); });
}

bool FTUEManager::IsStepComplete(const std::string& step) const
{
    const auto* found = StepMaster().steps.Find(step);
    if (!found)
        throw ArgumentError("There is no tutorial step " + step);
    return (*found)->IsComplete();
}

void FTUEManager::Reset()
{
    // Both the record and the live flags are cleared; the steps are still attached, so they react
    // again at once.
    Record()->Reset();
    for (auto& [id, step] : StepMaster().steps)
        step->SetIsComplete(false);
}

bool FTUEManager::ActivateFTUE(bool change)
{
    if (change)
        Reset();
    return IsComplete();
}

// The new step is neither linked nor attached. Its requirements must be set in
// RequiredCompleteSteps, because SaveSteps rewrites the ids from those links.
void FTUEManager::AddStep(FTUE::StepData stepData)
{
    const std::string id = stepData.ID;
    StepMaster().steps.Add(id, std::make_unique<FTUE::Step>(std::move(stepData)));
}

void FTUEManager::RemoveSteps(const std::vector<std::string>& markedForDelete)
{
    auto& steps = StepMaster().steps;
    const auto isMarked = [&](const FTUE::Step* step) {
        return std::ranges::find(markedForDelete, step->GetStepData().ID) != markedForDelete.end();
    };
    // Links go first, while every step still exists: the test reads through each pointer, and one
    // left behind would dangle after the erase. Ids that name no step are passed over below.
    for (auto& [id, step] : steps)
        std::erase_if(step->RequiredCompleteSteps(), isMarked);
    for (const std::string& id : markedForDelete)
        if (auto* step = steps.Find(id))
        {
            (*step)->Detach();
            steps.erase(id);
        }
}

void FTUEManager::SaveSteps()
{
    // Ids are refreshed from the links before ToData copies the steps, or edited links would not
    // reach the file.
    for (auto& [id, step] : StepMaster().steps)
        step->WriteRequirements();
    WriteAuthoredFile(StepMaster().ToData());
}

#if GLIMMETS_DEVELOPER
namespace
{
bool CheatActivateFTUE(bool change)
{
    return FTUEManager::Instance().ActivateFTUE(change);
}
} // namespace
#endif

CHEAT_VALUE("Test Modes/FTUE", CheatActivateFTUE);

} // namespace glimmets

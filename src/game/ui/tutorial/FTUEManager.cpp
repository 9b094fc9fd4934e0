#include "game/ui/tutorial/FTUEManager.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "game/net/NetworkManager.h"
#include "game/profile/ProfileDataManager.h"
#include "game/publisher/AmbServer.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/tutorial/FTUEMenu.h"

namespace glimmets
{

namespace
{
constexpr const char* stepFile = "XML/Database/FTUESteps";

std::shared_ptr<FTUEStateProfileData> Record()
{
    return NetworkManager::DataServer()->PlayerData().GetOrCreateProfileData<FTUEStateProfileData>();
}

Routine ShowCard(FTUE::StepData::UI card)
{
    // Never inside the notification, whose sender may be in the middle of showing a menu.
    co_await NextFrame();
    co_await Until([] { return !MenuManager::Instance().Transition().IsMenuPreparing(); });
    MenuManager::Instance().Push<FTUEMenu>(std::make_shared<FTUEMenu::FTUEMenuContextData>(std::move(card)),
                                           MenuManager::Options::None);
}
} // namespace

REGISTER_TYPE(FTUEStateProfileData, ProfileData);

void FTUE::EventHook::Describe(Type<EventHook>& type)
{
    type.Field("message", &EventHook::message);
    type.Field("arg", &EventHook::arg);
}

void FTUE::StepData::UI::Describe(Type<UI>& type)
{
    type.Field("header", &UI::header);
    type.Field("info", &UI::info);
    type.Field("action", &UI::action);
    type.Field("imagePath", &UI::imagePath);
    type.Field("videoPath", &UI::videoPath);
    type.Field("animationPrefabPath", &UI::animationPrefabPath);
}

void FTUE::StepData::Describe(Type<StepData>& type)
{
    type.Field("ID", &StepData::ID);
    type.Field("hooks", &StepData::hooks);
    type.Field("requiredCompleteStepsByID", &StepData::requiredCompleteStepsByID);
    type.Field("isASavedStep", &StepData::isASavedStep);
    type.Field("ui", &StepData::ui);
}

void FTUEStateData::Describe(Type<FTUEStateData>& type)
{
    type.Field("ID", &FTUEStateData::ID);
    type.Field("isComplete", &FTUEStateData::isComplete);
}

bool FTUEStateProfileData::IsCompleted(const std::string& state) const
{
    return std::ranges::find(Data(), state, &FTUEStateData::ID) != Data().end();
}

void FTUEStateProfileData::AddCompleted(const std::string& state)
{
    if (IsCompleted(state))
        return;
    Data().push_back({state});
    MarkAsChanged();
}

void FTUEStateProfileData::Reset()
{
    Data().clear();
    MarkAsChanged();
}

void FTUEManager::BuildSteps()
{
    const Json file = Json::Parse(Resources::Load<TextAsset>(stepFile)->Text());
    for (const auto& [id, definition] : file.At("stepsByID").AsObject())
        steps.Add(id, FTUE::Step{FromJson<FTUE::StepData>(definition)});
    for (const auto& [id, step] : steps)
    {
        for (const std::string& required : step.data.requiredCompleteStepsByID)
            if (!steps.contains(required))
                throw FormatError(fmt::format("The tutorial step {} requires the unknown {}", id, required));
        const NotificationEvent handler{this, [this, id](const std::string& name, const EventArgs* payload) {
                                            OnTrigger(steps.at(id), name, payload);
                                        }};
        for (const FTUE::EventHook& hook : step.data.hooks)
            EventManager::RegisterToEvent(hook.message, handler);
    }
    actorRelay.emplace();
}

void FTUEManager::LoadStepStates()
{
    for (auto& [id, step] : steps)
        step.isComplete = Record()->IsCompleted(id);
}

bool FTUEManager::IsComplete() const
{
    return std::ranges::all_of(steps, [](const auto& entry) { return entry.second.isComplete; });
}

void FTUEManager::ResetTutorial()
{
    Record()->Reset();
    LoadStepStates();
}

void FTUEManager::OnTrigger(FTUE::Step& step, const std::string& eventName, const EventArgs* payload)
{
    const auto matches = [&](const FTUE::EventHook& hook) {
        return hook.message == eventName && hook.arg == payload->ToString();
    };
    const auto isDone = [this](const std::string& id) { return IsStepComplete(id); };
    if (step.isComplete || (payload && !std::ranges::all_of(step.data.hooks, matches)) ||
        !std::ranges::all_of(step.data.requiredCompleteStepsByID, isDone))
        return;
    step.isComplete = true;
    if (step.data.isASavedStep)
    {
        SaveWithRequirements(step.data.ID);
        NetworkManager::BackgroundSavePlayer();
    }
    MenuManager::Instance().StartRoutine(ShowCard(step.data.ui));
}

void FTUEManager::SaveWithRequirements(const std::string& id)
{
    Record()->AddCompleted(id);
    for (const std::string& required : steps.at(id).data.requiredCompleteStepsByID)
        if (!Record()->IsCompleted(required))
            SaveWithRequirements(required);
}

} // namespace glimmets

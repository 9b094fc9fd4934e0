/*
 * Announces progress in one mission on a banner that plays a check clip, waits and plays a hide
 * clip. Show picks the banner's height, fills in the texts and starts the AnimateTracker routine.
 * For a repeatable mission the count goes up in the stored progress at once, but the label keeps
 * the old figure until UpdateCount writes the new one from questCount. Hide stops the routine and
 * puts the banner away.
 */
#include "game/profile/daily/ui/TrackerAnnouncer.h"

#include "engine/animation/AnimationClip.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/profile/daily/DailyMissionsManager.h"
#include "game/profile/daily/DailyMissionsProfileDataManager.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/widgets/SetActiveAnimated.h"

namespace glimmets
{

REGISTER_TYPE(TrackerAnnouncer, Component);

void TrackerAnnouncer::Describe(Type<TrackerAnnouncer>& type)
{
    type.Field("goalText", &TrackerAnnouncer::goalText);
    type.Field("counterCompleted", &TrackerAnnouncer::counterCompleted);
    type.Field("counterTotal", &TrackerAnnouncer::counterTotal);
    type.Field("counter", &TrackerAnnouncer::counter);
    type.Field("checkmark", &TrackerAnnouncer::checkmark);
    type.Field("trackerAnim", &TrackerAnnouncer::trackerAnim);
    type.Field("checkClip", &TrackerAnnouncer::checkClip);
    type.Field("hideClip", &TrackerAnnouncer::hideClip);
    type.Field("animDelay", &TrackerAnnouncer::animDelay);
    type.OptionalField("raisedOver", &TrackerAnnouncer::raisedOver);
    type.OptionalField("raisedHeight", &TrackerAnnouncer::raisedHeight);
    type.Method("UpdateCount", &TrackerAnnouncer::UpdateCount);
    type.Method("Hide", &TrackerAnnouncer::Hide);
}

void TrackerAnnouncer::Show(const std::string& id)
{
    missionId = id;
    ChoosePlace();
    SetActiveAnimated(GetObject(), true);
    SetUpMenuElements();
    // A second mission may advance while the banner is still up. The earlier routine must stop, or
    // its hide clip would cut the new announcement short.
    StopAllRoutines();
    StartRoutine(AnimateTracker());
}

void TrackerAnnouncer::ChoosePlace()
{
    Widget& place = *GetComponent<Widget>();
    // Zero means not read yet. The banner's own height has to be kept before it is first
    // overwritten below: with a height of 80 and a raisedHeight of 200, a raised Show stores 80
    // and sets 200, and the next plain Show goes back to 80.
    if (height == 0)
        height = place.size.y;
    // Also while a popup lies over such a screen.
    const bool raised = std::ranges::any_of(MenuManager::Instance().EditorStack(), [&](const auto& token) {
        // One showing menu with a listed type name is enough. With raisedOver left empty the
        // banner keeps its own height.
        return token->IsShowing() && std::ranges::find(raisedOver, token->MenuType().Name()) != raisedOver.end();
    });
    place.size.y = raised ? raisedHeight : height;
}

void TrackerAnnouncer::SetUpMenuElements()
{
    const DailyMissionsManager& missions = DailyMissionsManager::Instance();
    // The number comes as text; "0" marks a mission done once, and any other text is the goal
    // shown after the count.
    const bool isRepeatable = missions.GetNumRepeatable(missionId) != "0";
    if (isRepeatable)
    {
        // The label is filled before the count goes up, so the player sees it change: at 2 of 5 it
        // shows 2, questCount becomes 3, and UpdateCount later writes 3.
        SetCounterLabel();
        DailyMissionsProfileDataManager& progress = DailyMissionsProfileDataManager::Instance();
        progress.IncreaseTimesMissionDone(missionId);
        questCount = progress.GetTimesMissionDone(missionId);
    }
    else
        goalText->SetText(LocalizeUtils::GetString(missions.GetMissionDescription(missionId)));
    counter->SetActive(isRepeatable);
    // A mission done once shows its checkmark from the start; a repeatable one shows the counter
    // first and gets the checkmark from AnimateTracker.
    checkmark->SetActive(!isRepeatable);
}

void TrackerAnnouncer::SetCounterLabel() const
{
    const DailyMissionsManager& missions = DailyMissionsManager::Instance();
    const std::string& goal = missions.GetNumRepeatable(missionId);
    goalText->SetText(LocalizeUtils::GetString(missions.GetMissionDescription(missionId), goal));
    counterCompleted->SetText(DailyMissionsProfileDataManager::Instance().GetTimesMissionDone(missionId));
    counterTotal->SetText(goal);
}

Routine TrackerAnnouncer::AnimateTracker()
{
    const float length = trackerAnim->AddClip(checkClip, "Check").Length();
    trackerAnim->Play("Check");
    // Waits for the whole check clip and then animDelay more: a clip of 2 seconds with the default
    // delay of 1 starts hiding after 3.
    co_await Seconds(length + animDelay);
    checkmark->SetActive(true);
    trackerAnim->AddClip(hideClip, "Hide");
    trackerAnim->Play("Hide");
}

void TrackerAnnouncer::Hide()
{
    // Without this a routine still waiting would go on to play the hide clip on a banner already
    // put away.
    StopAllRoutines();
    SetActiveAnimated(GetObject(), false);
}

} // namespace glimmets

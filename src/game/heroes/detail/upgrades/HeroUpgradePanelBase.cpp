/*
 * Runs the presentation that follows a bought upgrade: Present hides the global UI, spawns a
 * sequence from the prefab and plays it. It then waits twice on that sequence, first to reload and
 * redraw the hero's stats, then to clean up. EndPresentation undoes the spawn and the hide request
 * together, and is reached from the end of Present, from the start of the next one and from
 * OnDisable.
 */
#include "game/heroes/detail/upgrades/HeroUpgradePanelBase.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/core/Actor.h"
#include "game/data/actors/ActorData.h"
#include "game/devtools/cheats/CheatItem.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/detail/HeroDetailTabPanelBase.h"
#include "game/heroes/detail/upgrades/HeroUpgradeSequence.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/global/VisibilityBroker.h"

namespace glimmets
{

REGISTER_TYPE(HeroUpgradePanelBase, HeroDetailTabPanelBase);

Actor& HeroUpgradePanelBase::FreshActor() const
{
    detailMenu->ReloadActorData();
    return *detailMenu->DataOnlyActor();
}

Routine HeroUpgradePanelBase::Present(Handle<HeroUpgradeSequence> prefab, HeroUpgradeSequence::Context context)
{
    EndPresentation();
    GlobalUI::Instance().Bank().TryRequestHide(this);
    RefreshHints();
    context.actorData = actorData;
    context.MainMenu = detailMenu;
    sequenceInstance = Instantiate(prefab, detailMenu->GetTransform());
    sequenceInstance->Play(std::move(context));

    // The presentation may be ended, or give way to another, during either wait.
    const Handle<HeroUpgradeSequence> sequence = sequenceInstance;
    co_await Until([sequence] { return !sequence || sequence->CanRefreshStats(); });
    if (!sequence)
        co_return;
    detailMenu->ReloadActorData();
    Redraw();
    co_await Until([sequence] { return !sequence || sequence->IsDone(); });
    // If a later Present has put its own sequence in the member, this one must not tear that down.
    if (sequence == sequenceInstance)
        EndPresentation();
}

void HeroUpgradePanelBase::EndPresentation()
{
    // Clearing the member first makes a repeated call return early, so one hide request is
    // withdrawn once.
    const auto sequence = std::exchange(sequenceInstance, nullptr);
    if (!sequence)
        return;
    Destroy(sequence->GetObject());
    // The panel can be disabled after the global UI is gone, hence the check.
    if (GlobalUI::Exists())
        GlobalUI::Instance().Bank().UnrequestHide(this);
}

#if GLIMMETS_DEVELOPER
Cheats::CheatItem::List HeroUpgradePanelBase::CheatForEachHero(void (*command)(const std::string&))
{
    Cheats::CheatItem::List items;
    for (const std::string& tag : ActorUtils::GetAllHeroTagsWithActiveDevStatus())
        items.push_back(std::make_shared<Cheats::CheatItem>(tag, true, [command, tag] { command(tag); }));
    return items;
}

#endif

} // namespace glimmets

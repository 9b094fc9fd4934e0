/*
 * Puts a hint in the actionables tree for each enabled pull set and keeps it in step with the
 * player's inventory. Initialize is handed to the module list at static initialization and builds
 * the nodes when it is called. Each node then stores whether the player holds the set's free pull
 * item, and an inventory change makes the manager refresh that node. Triggering a hint opens the
 * portal menu with the set's name.
 */
#include "game/heroes/pulls/ActionableModulePortalPull.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/pulls/PortalPullDatabaseItem.h"
#include "game/heroes/pulls/PortalPullMenu.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/ui/hints/ActionablesManager.h"
#include "game/ui/hints/IActionable.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{
class FreePull : public IActionable, public Tracked
{
public:
    explicit FreePull(const PortalPullSet& set) : name(set.name), freePullItem(set.recharging.virtualItem)
    {
        Refresh();
        // A free pull can also come from elsewhere, a mail for one.
        Game::user()->OnInventoryChange += {this, &FreePull::OnInventoryChange};
    }

    float Priority() const override { return float(ActionablesConfig::Priority::Ignore); }
    // Answers from the stored flag, so a change in the inventory shows here only after Refresh has
    // run.
    bool HasActionable() const override { return hasActionable; }
    void Refresh() final { hasActionable = Game::user()->GetInventoryAmount(freePullItem) > 0; }
    void OnTriggered() override
    {
        MenuManager::Instance().Push<PortalPullMenu>(std::make_shared<PortalPullMenu::Context>(name));
    }

    std::string Message() const override
    {
        // A set named "Fire" looks up ACTIONABLE_PORTALPULL_FIRE.
        const std::string upperName = Strings::ToUpper(name);
        return LocalizeUtils::GetString(Format("ACTIONABLE_PORTALPULL_{0}", upperName), upperName);
    }

private:
    void OnInventoryChange(const std::string& itemId, int)
    {
        // Goes through the manager by path instead of setting the flag here. Changes to other
        // items are ignored.
        if (itemId == freePullItem)
            ActionablesManager::Instance().Refresh(ActionableModulePortalPull::GetFreePortalPullPath(name));
    }

    std::string name;
    std::string freePullItem;
    bool hasActionable = false;
};

const ActionableModule portalModule{ActionableModule::Order::PortalPull, ActionableModulePortalPull::Initialize};
} // namespace

void ActionableModulePortalPull::Initialize()
{
    ActionablesManager::Instance().AddNode(allPortals, nullptr);
    // Each FreePull reads and subscribes to Game::user() in its constructor, so the user must
    // exist before this runs.
    for (const PortalPullSet& set : Database::Instance().GetItem<PortalPullDatabaseItem>().Pulls())
        ActionablesManager::Instance().AddNode(GetFreePortalPullPath(set.name), std::make_shared<FreePull>(set));
}

std::string ActionableModulePortalPull::GetAllFreePortalPullPath()
{
    return allPortals;
}

std::string ActionableModulePortalPull::GetFreePortalPullPath(const std::string& name)
{
    return Format(allOfOnePortalFormat, name);
}

} // namespace glimmets

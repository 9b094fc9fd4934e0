/*
 * Adds the guest sign-in hint to the tree and refreshes it when the user logs in. The static
 * module object registers Initialize, which the hint manager runs at start-up. From then on the
 * login notification leads through OnSignIn to the manager, which calls Refresh on the hint and
 * informs the listeners.
 */
#include "game/ui/hub/ActionableModuleHamburgerMenu.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/net/account/RaveManager.h"
#include "game/publisher/sdk/NotificationCenter.h"
#include "game/publisher/sdk/tarnwickRave.h"
#include "game/ui/hints/ActionablesManager.h"
#include "game/ui/hints/IActionable.h"

namespace glimmets::ActionableModuleHamburgerMenu
{

namespace
{
class GuestLogin : public IActionable, public Tracked
{
public:
    GuestLogin()
    {
        NotificationCenter::Instance().AddObserver({this, &GuestLogin::OnSignIn}, tarnwickRave::UserDidLogin);
    }
    ~GuestLogin() override
    {
        NotificationCenter::Instance().RemoveObserver({this, &GuestLogin::OnSignIn}, tarnwickRave::UserDidLogin);
    }

    float Priority() const override { return float(ActionablesConfig::Priority::GuestLogin); }
    bool HasActionable() const override { return isGuest; }
    std::string Message() const override { return LocalizeUtils::GetString("ACTIONABLE_GUESTLOGIN"); }
    void Refresh() override { isGuest = !tarnwickRave::isAuthenticated(); }
    void OnTriggered() override { NetworkManager::Zozi()->ShowRaveLoginOrAccount(); }

private:
    // Goes through the manager and leaves isGuest alone: the node compares the value before and
    // after its refresh, here true and then false, and a value changed beforehand would show no
    // difference.
    void OnSignIn(const std::string&) { ActionablesManager::Instance().Refresh(GuestPath); }

    // Read at construction too, so a badge that registers before any refresh gets the right state.
    bool isGuest = !tarnwickRave::isAuthenticated();
};

const ActionableModule hamburgerModule{ActionableModule::Order::HamburgerMenu, Initialize};
} // namespace

void Initialize()
{
    // Also makes the inner nodes above it that do not exist yet, HamburgerPath among them.
    ActionablesManager::Instance().AddNode(GuestPath, std::make_shared<GuestLogin>());
}

} // namespace glimmets::ActionableModuleHamburgerMenu

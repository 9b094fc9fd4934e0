// The bars that frame the hub's screens: two cards for the top, and the back bar for the foot.
#pragma once

#include "game/ui/global/NavStack.h"

namespace engine
{
class Animator;
} // namespace engine

namespace glimmets
{

class ActionableBadge;

/// Above the landing page.
class LandingHeaderNav : public NavStackCard
{
public:
    static void Describe(Type<LandingHeaderNav>& type);

    void OnGotoStore();
    void OnHamburgerPressed();

private:
    void Start() override;
    void OnEnable() override;

    Handle<ActionableBadge> actionableBadge;
    /// In unscaled seconds.
    double shownAt = 0;
};

/// The player's currencies, each of which leads to its offers in the store.
class HubBankNav : public NavStackCard
{
public:
    static void Describe(Type<HubBankNav>& type);

    /// The store hides its own button while it is open.
    void ShowStoreButton(bool show);
    static void ShowCurrencyStore(const std::string& currencyType);

    void OnTapOptions();
    void OnTapStore();
    void OnTapGumption() { ShowCurrencyStore("Gumption"); }
    void OnTapHardCurrency() { ShowCurrencyStore("hardCurrency"); }
    void OnTapSoftCurrency() { ShowCurrencyStore("Tickets"); }

private:
    static constexpr const char* storeButtonKinetryKey = "ShopButtonActive";

    void OnEnable() override;

    Handle<Animator> mainKinetry;
    /// In unscaled seconds.
    double shownAt = 0;
};

class HubBackNav : public Component
{
public:
    static void Describe(Type<HubBackNav>& type);

    /// Closes the side menu if it is showing, and otherwise acts as the back key of the top menu.
    void OnTapBack();
    void SetChatGroupVisible(bool visible) { chatGroup->SetActive(visible); }

private:
    void OnEnable() override;

    Handle<SceneObject> chatGroup;
    /// In unscaled seconds.
    double shownAt = 0;
};

} // namespace glimmets

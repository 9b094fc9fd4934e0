// Founding a guild.
#pragma once

#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/touch/TouchArea.h"
#include "game/social/screens/GuildScreens.h"
#include "game/ui/buttons/UIButton.h"

namespace glimmets
{

// Shows one join policy and lets the player tick it. The card borrows the ContextData it is given,
// so that object must outlive the card's use of it.
class GuildJoinPolicyCard : public Component
{
public:
    static void Describe(Type<GuildJoinPolicyCard>& type);

    struct ContextData
    {
        JoinPolicy Policy = JoinPolicy::Open;
        // When false, the card still shows its name and tick, but its touch area is disabled.
        bool Available = false;
        bool Selected = false;
    };

    /// The card writes the player's choice back into it.
    void SetContext(ContextData& policy);
    void OnCheckChanged();

private:
    Handle<Toggle> checkbox;
    Handle<TouchArea> checkCollider;
    Handle<Label> policyName;
    // Null until SetContext is called; until then OnCheckChanged does nothing.
    ContextData* context = nullptr;
};

// The button stays disabled while the name is empty. Both it and the counter are checked at each
// Update rather than by events from the fields.
class GuildCreateMenu : public MenuBase
{
public:
    static void Describe(Type<GuildCreateMenu>& type);

    void Show(const MenuContext& context) override;
    void OnJoinButtonClick();

private:
    void Update() override;
    void RedrawJoinPolicies();
    void UpdateJoinButton();
    void UpdateCharCounts();

    Handle<UIButton> joinButton;
    Handle<InputField> nameInput;
    Handle<InputField> descriptionInput;
    Handle<Label> descriptionCharCount;
    std::vector<Handle<GuildJoinPolicyCard>> joinPolicyCards;
    // No real length is -1, so the first Update always writes the counter.
    int lastDescCharCount = -1;
};

/// The cheat menu's way, with every setting free.
class CreateGuildPopup : public MenuBase
{
public:
    static void Describe(Type<CreateGuildPopup>& type);

    static void CheatCreateGuild();

    void Show(const MenuContext&) override {}
    /// The policy goes by the name of the toggle.
    void JoinPolicyClicked();
    void OnCreateClicked();

private:
    Handle<InputField> nameInput;
    Handle<InputField> descriptionInput;
    Handle<InputField> nationInput;
    Handle<InputField> languageInput;
    // Sent as it stands unless a toggle with a known name is switched on.
    JoinPolicy joinPolicy = JoinPolicy::Open;
};

} // namespace glimmets

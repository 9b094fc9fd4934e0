// The settings of the player's guild. It is the server that decides who may change them.
#pragma once

#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "game/social/screens/GuildScreens.h"
#include "game/ui/buttons/UIButton.h"

namespace glimmets
{

/// Edits one setting.
class ChangeGuildInfoPopup : public MenuBase
{
public:
    static void Describe(Type<ChangeGuildInfoPopup>& type);

    // Decides both which controls are shown and which request is sent. A new value needs a case in
    // Show's choice of controls and in OnSaveClicked.
    enum class Changing
    {
        Name,
        Desc,
        Lang,
        Nation,
        JP
    };

    // Made by MyGuildPopup::Edit, and read again on saving to tell which setting is being changed.
    struct ContextData : MenuContextData
    {
        ContextData(Changing changing, std::string originalValue)
            : changing(changing), originalValue(std::move(originalValue))
        {
        }

        Changing changing;
        /// For the join policy, its code.
        std::string originalValue;
    };

    void Show(const MenuContext& context) override;
    void OnSaveClicked();

private:
    // Meaningful only while JP is being edited, as the toggles are hidden otherwise.
    JoinPolicy ChosenPolicy() const;
    void OnChanged();

    // Shared by Name, Lang and Nation, one at a time.
    Handle<InputField> oneLineInput;
    Handle<Label> oneLineLabel;
    // Used for Desc alone.
    Handle<InputField> twoLineInput;
    Handle<Label> twoLineLabel;
    // Holds the policy toggles, and is shown or hidden as a whole.
    Handle<SceneObject> joinPolicygroup;
    Handle<Toggle> jpOpen;
    Handle<Toggle> jpClosed;
    Handle<Toggle> jpByApp;
    Handle<Toggle> jpByInv;
};

// Keeps no copy of the guild's details: labels and edits both start from the cache in Guilds().
class MyGuildPopup : public MenuBase
{
public:
    static void Describe(Type<MyGuildPopup>& type);

    void Show(const MenuContext& context) override;

    void OnMembersClicked();
    void OnPermissionsClicked();
    void OnDisbandClicked();
    // The value is read at the click, not when the popup was shown, so the editor starts from what
    // is cached at that moment.
    void OnChangeNameClicked() { Edit(Changing::Name, Details().name); }
    void OnChangeDescriptionClicked() { Edit(Changing::Desc, Details().description); }
    void OnChangeLanguageClicked() { Edit(Changing::Lang, Details().language); }
    void OnChangeNationClicked() { Edit(Changing::Nation, Details().nation); }
    void OnChangeJoinPolicyClicked();

private:
    using Changing = ChangeGuildInfoPopup::Changing;

    // Needs loaded details, so call it only after a check or from a button that ShowDetails has
    // enabled.
    static const GlimmetsGuildDetails& Details();
    static void Edit(Changing changing, const std::string& value);
    // Fills the labels from the cache and unlocks the buttons.
    void ShowDetails();
    void EnableButtons(bool enabled) const;

    Handle<Label> guildName;
    Handle<Label> description;
    Handle<Label> language;
    Handle<Label> nation;
    Handle<Label> joinPolicy;
    Handle<UIButton> membersBtn;
    Handle<UIButton> changeNameBtn;
    Handle<UIButton> changeDescriptionBtn;
    Handle<UIButton> changeLangBtn;
    Handle<UIButton> changeNationBtn;
    Handle<UIButton> changeJoinPolicyBtn;
    Handle<UIButton> disbandBtn;
};

} // namespace glimmets

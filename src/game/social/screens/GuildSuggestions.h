// The open guilds that are suggested to a player who has none, and the buttons for the other ways in.
#pragma once

#include "game/social/screens/GuildListProvider.h"
#include "game/social/screens/GuildScreens.h"

namespace glimmets
{

class GuildSuggestionsListProvider : public GuildListProvider
{
public:
    static void Describe(Type<GuildSuggestionsListProvider>& type);

    void Activate(GuildBaseMenu& menu) override;

    int DataCount() const override { return static_cast<int>(guildContexts.size()); }
    std::any GetDataForIndex(int index) const override { return guildContexts.at(index); }
    Handle<SceneObject> GetPrefabForDataIndex(int) const override { return guildCellPrefab; }

private:
    void OnReceivedGuilds(const std::vector<GlimmetsGuildSummary>& suggestions);
    void OnGuildIdChecked();

    Handle<SceneObject> guildCellPrefab;
    Handle<GuildBaseMenu> parentMenu;
    bool initialized = false;
    std::vector<GlimmetsGuildSummary> guildContexts;
};

class GuildJoinSuggestionCard : public DynamicContent::Cell<GlimmetsGuildSummary>
{
public:
    static void Describe(Type<GuildJoinSuggestionCard>& type);

    void OnJoinOrApplyPressed();

private:
    void Show(const GlimmetsGuildSummary& guild) override;

    Handle<Label> nameLabel;
    Handle<Label> descriptionLabel;
    Handle<Label> membersCountLabel;
};

/// Each button first fetches the player's application and invitations, which its popup shows.
class GuildFinderButtons : public Component
{
public:
    static void Describe(Type<GuildFinderButtons>& type);

    void OnBrowseClicked();
    void OnInvitationsClicked();
    void OnApplicationClicked();
};

} // namespace glimmets

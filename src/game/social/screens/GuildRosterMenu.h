#pragma once

#include "engine/widgets/controls/InputField.h"
#include "game/social/leaderboards/LeaderboardService.h"
#include "game/social/screens/GuildMemberCard.h"

namespace glimmets
{

/// The player's guild, with its members ranked by their points in the event.
class GuildRosterMenu : public GuildListMenu
{
public:
    static void Describe(Type<GuildRosterMenu>& type);

    using Scores = std::vector<GuildSpecificLeaderboardEntry>;

    /// The best first. Equal points share a place.
    static std::vector<GuildMemberRow> ConsolidateLeaderboard(const std::vector<GuildMember>& members,
                                                              const Scores& scores);

    void Show(const MenuContext& context) override;

    void OnDescriptionEdited();
    void OnLeaveClicked();
    void OnDisbandClicked();
    void OnShowGuildSettings();

private:
    Routine LoadDetails();
    void ShowGuildDetails();
    void OnReceivedLeaderboardData(const LeaderboardService::GuildRanking& ranking);
    void TryShowMembers();

    Handle<Label> guildNameLabel;
    Handle<Label> descriptionLabel;
    Handle<InputField> descriptionInput;
    Handle<Label> membersCountLabel;
    Handle<SceneObject> officerGroup;
    Handle<SceneObject> memberGroup;
    /// As the server has it.
    std::string currentDescription;
    std::optional<Scores> scores;
};

} // namespace glimmets

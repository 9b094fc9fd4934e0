/*
 * Draws one guild member in a list and opens the popup to manage them. Show fills the card from
 * its row, and a click looks the member up in the service's current member list, since the popup
 * is told a position there and not the member.
 */
#include "game/social/screens/GuildMemberCard.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/publisher/AmbServer.h"
#include "game/social/screens/GuildMemberPopups.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

using namespace GuildScreens;

REGISTER_TYPE(GuildMemberCard);

void GuildMemberCard::Describe(Type<GuildMemberCard>& type)
{
    type.Field("colorizer", &GuildMemberCard::colorizer);
    type.Field("displayNameLabel", &GuildMemberCard::displayNameLabel);
    type.Field("roleLabel", &GuildMemberCard::roleLabel);
    type.OptionalField("rankLabel", &GuildMemberCard::rankLabel);
    type.OptionalField("pointsLabel", &GuildMemberCard::pointsLabel);
    type.Method("OnManageClicked", &GuildMemberCard::OnManageClicked);
}

std::string GuildMemberCard::GetRoleName(int roleID)
{
    return LocalizeUtils::GetString(Format("GUILDMEMBERSHIP_ROLE_{0}", roleID));
}

void GuildMemberCard::Show(const DataContext& row)
{
    colorizer->ShowColorType(row.details->playerId == NetworkManager::DataServer()->UserId() ? "positive" : "neutral");
    displayNameLabel->SetText(row.details->displayName);
    // This rank is the member's role, while row.rank below is the place in the list. Role 2 looks
    // up GUILDMEMBERSHIP_ROLE_2.
    roleLabel->SetText(GetRoleName(row.details->rank));
    if (rankLabel)
        rankLabel->SetText(ToText(row.rank, "N0", LocalizeUtils::Locale()));
    if (pointsLabel)
        pointsLabel->SetText(ToText(row.points, "N0", LocalizeUtils::Locale()));
}

void GuildMemberCard::OnManageClicked()
{
    // A click does nothing while no member list is loaded, or on the player's own card.
    const auto& members = Guilds().MyGuildMemberDetails;
    if (!members || item.details->playerId == NetworkManager::DataServer()->UserId())
        return;
    const auto found = std::ranges::find(*members, item.details->playerId, &GlimmetsMemberDetails::playerId);
    // The index counts within MyGuildMemberDetails, so the third member gives 2 whatever row the
    // card is in.
    if (found != members->end())
        MenuManager::Instance().Push<ManageMemberPopup>(std::make_shared<ManageMemberPopup::Context>(
            Guilds().MyGuildId, static_cast<int>(found - members->begin())));
}

} // namespace glimmets

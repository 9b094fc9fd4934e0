#pragma once

#include "game/social/screens/GuildScreens.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

struct GuildMemberRow
{
    /// The place in the list, not the rank in the guild.
    int rank = 0;
    std::int64_t points = 0;
    GuildMember details;
};

/// A member in a list. The player's own is highlighted, and any other opens the `ManageMemberPopup`.
class GuildMemberCard : public DynamicContent::Cell<GuildMemberRow>
{
public:
    static void Describe(Type<GuildMemberCard>& type);

    using DataContext = GuildMemberRow;

    static std::string GetRoleName(int roleID);
    void OnManageClicked();

private:
    void Show(const DataContext& row) override;

    Handle<UIColorWidgetCollection> colorizer;
    Handle<Label> displayNameLabel;
    Handle<Label> roleLabel;
    Handle<Label> rankLabel;
    Handle<Label> pointsLabel;
};

} // namespace glimmets

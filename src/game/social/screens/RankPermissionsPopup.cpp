/*
 * Loads the permission sets of all ranks, shows one rank at a time as a list of checkboxes and
 * saves that rank's set. OnPrepare must fill permissionsByRank before ShowRank reads it. ShowRank
 * turns the stored integer into one item per permission, the rows change those items, and
 * OnSaveClicked builds an integer from them again. The stored set changes only after a successful
 * save.
 */
#include "game/social/screens/RankPermissionsPopup.h"

namespace glimmets
{

using namespace GuildScreens;

REGISTER_MENU(RankPermissionsPopup, MenuBase, "UI/Menus/Guilds/RankPermissionsPopup");
REGISTER_TYPE(RankPermissionsItem);

void RankPermissionsPopup::Describe(Type<RankPermissionsPopup>& type)
{
    type.Field("scrollView", &RankPermissionsPopup::scrollView);
    type.Field("grid", &RankPermissionsPopup::grid);
    type.Field("itemPrefab", &RankPermissionsPopup::rowPrefab);
    type.Field("rankBtn1", &RankPermissionsPopup::rankBtn1);
    type.Field("rankBtn2", &RankPermissionsPopup::rankBtn2);
    type.Field("rankBtn3", &RankPermissionsPopup::rankBtn3);
    type.Method("OnRankOneClicked", &RankPermissionsPopup::OnRankOneClicked);
    type.Method("OnRankTwoClicked", &RankPermissionsPopup::OnRankTwoClicked);
    type.Method("OnRankThreeClicked", &RankPermissionsPopup::OnRankThreeClicked);
    type.Method("OnSaveClicked", &RankPermissionsPopup::OnSaveClicked);
}

Routine RankPermissionsPopup::OnPrepare(MenuContext, Callback doAbort)
{
    // Drops the sets of an earlier visit, as the wait below would otherwise end at once with old
    // data.
    permissionsByRank.reset();
    const auto onReceived = [this](const std::vector<GuildRankPermissions>& ranks) {
        // Creates the map even if the answer lists no ranks, so an empty answer also ends the
        // wait.
        auto& sets = permissionsByRank.emplace();
        for (const auto& [rank, permissions] : ranks)
            sets[rank] = permissions;
    };
    if (!Guilds().GetAllRankPermissions(Guilds().MyGuildId, {this, onReceived}, AbortAndShowError(doAbort)))
        doAbort();
    // Ends only when the sets have arrived. Failures are reported through doAbort instead.
    co_await Until([this] { return permissionsByRank.has_value(); });
}

void RankPermissionsPopup::ShowRank(int rank)
{
    activeRank = rank;
    // The button of the rank on show is disabled, and the other two stay available.
    rankBtn1->SetIsEnabled(rank != GuildRank::Leader);
    rankBtn2->SetIsEnabled(rank != GuildRank::Officer);
    rankBtn3->SetIsEnabled(rank != GuildRank::Member);
    items.clear();
    // None and All get no row, so each checkbox stands for a single permission. A rank missing
    // from the answer is inserted by operator[] with the set 0.
    for (const GuildPermission permission : EnumValues<GuildPermission>())
        if (permission != GuildPermission::None && permission != GuildPermission::All)
            items.push_back(std::make_shared<ItemContext>(ItemContext{
                permission, GuildUtils::IsGuildPermissionGranted(permission, permissionsByRank.value()[rank])}));
    ShowRows(items);
}

void RankPermissionsPopup::OnSaveClicked()
{
    // Starts from 0 and not from the stored set, so that a permission the player has unticked
    // drops out. With the first and third of three items ticked, only those two are added.
    int set = 0;
    for (const Item& item : items)
        if (item->isGranted)
            set = GuildUtils::GrantGuildPermission(item->permission, set);
    // Captures the set and rank as sent. If the player saves Officer and switches to Member before
    // the answer, the result is still stored under Officer.
    const auto onSaved = [this, set, rank = activeRank] { permissionsByRank.value()[rank] = set; };
    Guilds().ChangeRankPermissions(Guilds().MyGuildId, activeRank, set, {this, onSaved}, ShowError());
}

void RankPermissionsItem::Describe(Type<RankPermissionsItem>& type)
{
    type.Field("checkbox", &RankPermissionsItem::checkbox);
    type.Field("permissionName", &RankPermissionsItem::permissionName);
    type.Method("OnCheckChanged", &RankPermissionsItem::OnCheckChanged);
}

void RankPermissionsItem::Show(const RankPermissionsPopup::Item& row)
{
    permissionName->SetText(GuildUtils::GuildPermissionToDisplayString(row->permission));
    // Comes from the item and not from the stored set, so a choice not yet saved survives a redraw
    // of the row.
    checkbox->SetValue(row->isGranted);
}

} // namespace glimmets

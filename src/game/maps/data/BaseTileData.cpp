/*
 * Builds a mission tile from its map reference and its own record, and answers whether the player
 * may play it, has won it and what it can still give. A tile is constructed first, then
 * initialized, which loads the rewards, then given the profile, which win checks and statistics
 * here need. The lock checks combine prerequisite tiles, looked up by id on each call, with the
 * map's minimum level. Title and battle layout are made on first request and kept.
 */
#include "game/maps/data/BaseTileData.h"

#include "engine/core/Strings.h"
#include "game/battle/BattleManager.h"
#include "game/battle/layout/ArenaDatabaseItem.h"
#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/battle/rules/AutoPlayController.h"
#include "game/battle/rules/GameRules.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/maps/data/MapProfileData.h"
#include "game/net/boot/Game.h"
#include "game/profile/ProfileDataManager.h"
#include "game/profile/User.h"
#include "game/profile/rewards/RewardFactory.h"

namespace glimmets
{

// Only copies plain values. Rewards wait for Initialize, which can report failure, and the star
// objectives and points stay empty unless a derived constructor fills them.
BaseTileData::BaseTileData(BaseMapData& parent, const TileRefDTO& tileRef, const BaseTileDTO& tileInfo, bool isBoss)
    : parent(&parent), ref(tileRef), sceneName(tileInfo.scene), stages(tileInfo.stages), ruleSet(tileInfo.ruleset),
      levelRating(tileInfo.levelRating), gumptionCost(tileInfo.gumptionCost), introCinematic(tileInfo.introCinematic),
      winningCinematic(tileInfo.winningCinematic), isBoss(isBoss), titleKey(tileInfo.titleKey)
{
}

bool BaseTileData::Initialize(const TileRefDTO& tileRef, const BaseTileDTO& tileInfo)
{
    // The id check comes first, so another tile's record never gets as far as loading its rewards.
    return tileRef.tileId == tileInfo.id && LoadRewards(tileInfo);
}

void BaseTileData::AttachPlayerProfileData(ProfileDataManager& userProfile)
{
    profile = &userProfile;
    // The result is dropped on purpose: the call makes sure the record exists, and Stats looks it
    // up again by id.
    userProfile.GetOrCreateProfileData<MissionProfileData>(Id());
}

BaseMapData& BaseTileData::Parent() const
{
    return *parent;
}

const std::string& BaseTileData::Title() const
{
    if (!titleLoc)
        titleLoc = LocalizeUtils::GetString(titleKey);
    return *titleLoc;
}

void BaseTileData::SetAdjacentTiles(Handle<BaseTileData> prev, Handle<BaseTileData> following)
{
    previous = std::move(prev);
    next = std::move(following);
}

const std::shared_ptr<BattleLayoutData>& BaseTileData::LayoutData()
{
    if (!layoutData)
        LoadLayoutData();
    return layoutData;
}

void BaseTileData::LoadLayoutData()
{
    BattleLayoutData layout{.sceneName = sceneName};
    for (const std::string& stage : stages)
        layout.stages.push_back(Database::Instance().GetItem<ArenaDatabaseItem>().GetStageLayout(stage));
    // Assigned only once every stage is in, so an exception on the way leaves the pointer null and
    // the next LayoutData call tries again.
    layoutData = std::make_shared<BattleLayoutData>(std::move(layout));
}

std::string BaseTileData::GetRuleSet() const
{
    return ruleSet.empty() ? parent->GetRuleSet() : ruleSet;
}

bool BaseTileData::IsGuildBattle() const
{
    // Leaving out the first letter lets an id with either "Guild" or "guild" match.
    return Strings::Contains(Id(), "uild");
}

MissionProfileData& BaseTileData::Stats() const
{
    return *profile->GetOrCreateProfileData<MissionProfileData>(Id());
}

bool BaseTileData::IsWon() const
{
    return Stats().Wins() > 0;
}

bool BaseTileData::IsMinPlayerLevelMet() const
{
    return Require(Game::user(), "player").GetPlayerLevel() >= parent->MinLevel();
}

bool BaseTileData::IsPreReqTileWon() const
{
    // GetPreReqTile picks the one tile whose state equals the result for the whole list, so a
    // single check is enough. With no prerequisite found, the tile counts as open.
    const std::shared_ptr<BaseTileData> deciding = GetPreReqTile();
    return !deciding || deciding->IsWon();
}

// Returns the first tile that settles the matter, else the first one found. Under Any with A not
// won and B won, B is returned and the tile opens. Under All with A won and B not, B is returned
// and it stays locked. If nothing settles it, all found tiles share one state, so the first speaks
// for them.
std::shared_ptr<BaseTileData> BaseTileData::GetPreReqTile() const
{
    // With Any a won tile settles the matter, and with All one that is not won.
    const bool decidingOutcome = ref.unlockLogic == TileRefDTO::UnlockLogic::Any;
    std::shared_ptr<BaseTileData> first;
    for (const std::string& id : ref.unlockedByTileIds)
    {
        const std::shared_ptr<BaseTileData> tile = FindPreReq(id);
        if (tile && tile->IsWon() == decidingOutcome)
            return tile;
        if (!first)
            first = tile;
    }
    return first;
}

// One that is nowhere is passed over, so that faulty data cannot lock a tile for good.
std::shared_ptr<BaseTileData> BaseTileData::FindPreReq(const std::string& id) const
{
    if (std::shared_ptr<BaseTileData> neighbour = parent->GetTile(id))
        return neighbour;
    // The tile's own map is searched first, so an id present on both maps resolves to the
    // neighbour.
    const std::shared_ptr<BaseMapData> map = BattleManager::Data()->FindMap(ref.unlockedByTilesFromMap);
    return map ? map->GetTile(id) : nullptr;
}

std::string BaseTileData::GetReasonForLock() const
{
    // A failed check means GetPreReqTile found a tile, so its result can be used without a null
    // test. The prerequisite is named before the level when both are lacking, and an empty text
    // means unlocked.
    if (!IsPreReqTileWon())
        return GetPreReqTile()->Title();
    return IsMinPlayerLevelMet() ? "" : "Min Level: " + std::to_string(parent->MinLevel());
}

void BaseTileData::SetPreReqs(const BaseMapData& map, const List& tiles, TileRefDTO::UnlockLogic logic)
{
    ref.unlockedByTilesFromMap = map.Id();
    ref.unlockLogic = logic;
    ref.unlockedByTileIds.clear();
    for (const auto& tile : tiles)
        ref.unlockedByTileIds.push_back(tile->Id());
}

bool BaseTileData::IsPassivePlayUnlocked() const
{
    // The two global switches come first, so when either is on the map's profile, which throws
    // until attached, is not touched.
    return *AutoPlayController::isDebugAutoPlayEnabled ||
           Database::Instance().GetItem<GlimmetCombatSettings>().passivePlay.isPassivePlayAlwaysAvailable ||
           parent->PassivePlayStatus().IsUnlocked(Id());
}

bool BaseTileData::ShouldUnlockPassivePlay(const RuleSet& passivePlayUnlockRules) const
{
    return !IsPassivePlayUnlocked() && GameRules::IsRuleSetSatisfied(passivePlayUnlockRules);
}

void BaseTileData::UnlockPassivePlay()
{
    parent->PassivePlayStatus().Unlock(Id());
}

const TileRewards::RolledRewards* BaseTileData::GetFirstWinRewards()
{
    // In the base class a tile counts as won before the battle as soon as a win is in its record,
    // so there the rewards have to be fetched before the win is counted.
    return WasWonBeforeBattle() ? nullptr : RollFirstWinRewards();
}

std::vector<RewardPtr> BaseTileData::GetMostSignificantPossibleRewards(int maxCount) const
{
    std::vector<RewardPtr> rewards;
    for (const std::string& id : allPossibleRewards)
    {
        if (firstWinOnlyPossibleRewards.contains(id) && IsWon())
            continue;
        // An amount of 1 is enough, since the reward is made only to be shown and ranked. Ids that
        // yield no reward, or one without an icon or texture, are left out.
        const RewardPtr reward = RewardFactory::Create({id, 1}, ERewardSource::None);
        if (reward && (reward->Has3DIcon() || reward->HasTexture()))
            rewards.push_back(reward);
    }
    RewardBase::SortListByTierAscending(rewards);
    // The lowest tiers stand in front, so the surplus is cut there: tiers 1, 3 and 4 with a
    // maxCount of 2 leave 3 and 4. A negative maxCount is treated as 0 and empties the list.
    if (std::ssize(rewards) > maxCount)
        rewards.erase(rewards.begin(), rewards.end() - std::max(maxCount, 0));
    return rewards;
}

void BaseTileData::AddTileRewardsToTable(std::map<std::string, std::vector<std::string>>& table) const
{
    for (const std::string& rewardId : allPossibleRewards)
        table[rewardId].push_back(Id());
}

} // namespace glimmets

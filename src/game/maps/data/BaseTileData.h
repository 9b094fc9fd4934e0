// One battle on a hex map: where it is fought, what it costs and gives, and whether the player may play it.
#pragma once

#include "game/maps/data/MissionProfileData.h"
#include "game/maps/data/TileRewards.h"
#include "game/maps/records/MapRecords.h"

namespace glimmets
{

class BaseMapData;
struct BattleLayoutData;
class ProfileDataManager;
struct RuleSet;

class BaseTileData : public Tracked, public TileRewards, public std::enable_shared_from_this<BaseTileData>
{
public:
    using List = std::vector<std::shared_ptr<BaseTileData>>;

    BaseTileData(BaseMapData& parent, const TileRefDTO& tileRef, const BaseTileDTO& tileInfo, bool isBoss);

    /// False when the record is another tile's, or one of its rewards is invalid.
    virtual bool Initialize(const TileRefDTO& tileRef, const BaseTileDTO& tileInfo);
    virtual void AttachPlayerProfileData(ProfileDataManager& userProfile);
    /// Prepares the rewards for a new battle.
    virtual void Reset() { ResetRewards(); }

    const std::string& Id() const { return ref.tileId; }
    BaseMapData& Parent() const;
    const std::string& Title() const;
    const std::string& PropID() const { return ref.propID; }
    const std::string& DecorationID() const { return ref.decorationID; }
    const std::string& Label() const { return ref.label; }
    const std::string& MapToShowOnVictory() const { return ref.mapToShowOnVictory; }
    const Handle<BaseTileData>& Previous() const { return previous; }
    const Handle<BaseTileData>& Next() const { return next; }
    void SetAdjacentTiles(Handle<BaseTileData> prev, Handle<BaseTileData> following);

    const std::string& SceneName() const { return sceneName; }
    const std::vector<std::string>& Stages() const { return stages; }
    /// Built on first use.
    const std::shared_ptr<BattleLayoutData>& LayoutData();
    /// The rule set's name.
    std::string GetRuleSet() const;
    int LevelRating() const { return levelRating; }
    int GumptionCost() const { return gumptionCost; }
    const std::string& IntroCinematic() const { return introCinematic; }
    const std::string& WinningCinematic() const { return winningCinematic; }
    bool IsBoss() const { return isBoss; }
    bool IsGuildBattle() const;
    /// Both are absent on a tower's tile.
    const std::optional<StarObjectivesDTO>& Objectives() const { return objectives; }
    const std::optional<StarPointsDTO>& StarPoints() const { return starPoints; }

    /// The player's record of this tile. Throws until the profile is attached.
    MissionProfileData& Stats() const;
    virtual bool IsWon() const;

    bool IsUnlocked() const { return IsPreReqTileWon() && IsMinPlayerLevelMet(); }
    bool IsMinPlayerLevelMet() const;
    bool IsPreReqTileWon() const;
    /// The prerequisite that decides whether the tile is open; null when it has none.
    std::shared_ptr<BaseTileData> GetPreReqTile() const;
    std::string GetReasonForLock() const;
    void SetPreReqs(const BaseMapData& map, const List& tiles, TileRefDTO::UnlockLogic logic);

    bool IsPassivePlayUnlocked() const;
    virtual bool ShouldUnlockPassivePlay(const RuleSet& passivePlayUnlockRules) const;
    virtual void UnlockPassivePlay();

    /// Rolled once for each battle; null when the tile has been won before, or gives nothing for it.
    const RolledRewards* GetFirstWinRewards();
    /// Of what can still be won here, the highest tiers, in ascending order.
    std::vector<std::shared_ptr<RewardBase>> GetMostSignificantPossibleRewards(int maxCount) const;
    void AddTileRewardsToTable(std::map<std::string, std::vector<std::string>>& table) const;

protected:
    virtual bool WasWonBeforeBattle() const { return IsWon(); }

    std::optional<StarObjectivesDTO> objectives;
    std::optional<StarPointsDTO> starPoints;

private:
    std::shared_ptr<BaseTileData> FindPreReq(const std::string& id) const;
    void LoadLayoutData();

    Handle<BaseMapData> parent;
    TileRefDTO ref;
    Handle<BaseTileData> previous;
    Handle<BaseTileData> next;
    std::string sceneName;
    std::vector<std::string> stages;
    std::string ruleSet;
    int levelRating;
    int gumptionCost;
    std::string introCinematic;
    std::string winningCinematic;
    bool isBoss;
    std::string titleKey;
    mutable std::optional<std::string> titleLoc;
    std::shared_ptr<BattleLayoutData> layoutData;
    Handle<ProfileDataManager> profile;
};

} // namespace glimmets

#pragma once

#include "game/Prelude.h"
#include "game/Texts.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

/// Where a reward comes from. A reward has one; a filter may have several.
enum class ERewardSource
{
    None = 0,
    RepeatableMission = 1,
    MissionComplete = 2,
    PvPVictory = 4,
    LiberationConquest = 8,
    PlayerLevelUp = 16,
    UnlockBattleMode = 32,
    RateOurApp = 64,
    MailboxReward = 128,
    PortalPullMenu = 256
};
ENUM_NAMES(ERewardSource, None, RepeatableMission, MissionComplete, PvPVictory, LiberationConquest, PlayerLevelUp,
           UnlockBattleMode, RateOurApp, MailboxReward, PortalPullMenu)
ENUM_FLAGS(ERewardSource)

/// A reward as data names it, before the `RewardFactory` has made it.
struct RewardedItem
{
    bool operator==(const RewardedItem&) const = default;

    std::string Id;
    int Amount = 0;
};

class RewardBase;
using RewardPtr = std::shared_ptr<RewardBase>;

/// One thing that the player receives: how it is granted, and how it is shown.
class RewardBase
{
public:
    virtual ~RewardBase() = default;

    /// Merges the rewards that stand for the same thing into the first of each, which is changed in place.
    static void ConsolidateList(std::vector<RewardPtr>& rewards);
    static void SortListByTierAscending(std::vector<RewardPtr>& rewards);

    ERewardSource Source() const { return source; }
    /// How grand it is; the grandest is shown last.
    int Tier() const { return tier; }

    virtual std::string TypeName() const = 0;
    virtual bool HasTexture() const { return false; }
    virtual bool Has3DIcon() const { return false; }
    virtual bool IsSummonToken() const { return false; }
    virtual bool IsSoftCurrency() const { return false; }
    /// Whether lists of prizes leave it out.
    virtual bool IsHidden() const { return false; }
    /// The change reaches the server with the next save.
    virtual void Grant() = 0;
    /// Absorbs `other` when both stand for the same thing, and answers whether it did.
    virtual bool CombineWith(const RewardBase& other) = 0;
    virtual OptionalText GetTexturePath() const { return {}; }
    virtual OptionalText Get3DIconPath() const { return {}; }
    /// A new object, which the caller owns. Load `Get3DIconPath` first.
    virtual Handle<SceneObject> Get3DIcon() const { return {}; }
    /// Absent for a reward that has nothing to say.
    virtual OptionalText Caption() const { return {}; }
    /// Writes the caption, if there is one.
    void SetupLabelText(const Handle<Label>& label) const;

    /// What the inventory notes as the cause of the grant.
    std::string GrantReason() const { return EnumName(source) + " reward"; }

protected:
    RewardBase(int tier, ERewardSource source) : source(source), tier(tier) {}

private:
    ERewardSource source;
    int tier;
};

} // namespace glimmets

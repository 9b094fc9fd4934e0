/*
 * Holds one card's values and looks up the rest in the actor database by tag on each call. Cards
 * come either from a hero's own numbers or from a placement in a stage, whose level is relative to
 * the mission.
 */
#include "game/battle/hud/cards/CardData.h"

#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/units/WeakAgainstDataComponent.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/maps/data/BaseTileData.h"

namespace glimmets
{

CardData::CardData(std::string tag, int level, int starRating, bool asPvPEnemy, EWidth width)
    : tag(std::move(tag)), level(level), starRating(starRating), width(width), asPvPEnemy(asPvPEnemy)
{
}

// An offset of 2 in a mission rated 10 gives level 12. The placement may name an element that
// replaces the definition's.
CardData::CardData(const StageLayoutData::VillainPlacement& villain, const BaseTileData& missionInfo, EWidth width)
    : tag(villain.tag), level(villain.levelOffset + missionInfo.LevelRating()), width(width),
      elementString(villain.element)
{
}

CardData::CardData(const StageLayoutData::BossPlacement& boss, const BaseTileData& missionInfo, EWidth width)
    : tag(boss.tag), level(boss.levelOffset + missionInfo.LevelRating()), width(width), isBoss(true)
{
}

const ActorData& CardData::Definition() const
{
    return Database::Instance().GetItem<ActorsDatabaseItem>().GetActor(tag);
}

// The reference may point into this card, so it must not outlive it.
const std::string& CardData::ElementString() const
{
    return elementString.empty() ? Definition().Get<ElementAttributeSet>().originalElement : elementString;
}

const WeakAgainstAttributeSet* CardData::WeakAgainstSet() const
{
    return Definition().TryGet<WeakAgainstAttributeSet>();
}

// The test runs one way: it asks whether the other actor is weak against this one. An actor with
// no weakness set gives false.
bool CardData::IsGoodAgainst(const CardData& cardData) const
{
    const WeakAgainstAttributeSet* weakness = cardData.WeakAgainstSet();
    return weakness && weakness->IsWeakAgainst(Definition());
}

} // namespace glimmets

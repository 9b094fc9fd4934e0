/*
 * Registers the fields of an opponent and of a squad's hero under string names, which stay the
 * same when a C++ member is renamed as long as the string is left alone.
 */
#include "game/social/pvp/PvpRecords.h"

namespace glimmets
{

void Opponent::Describe(Type<Opponent>& type)
{
    type.Field("id", &Opponent::id);
    type.Field("name", &Opponent::name);
    type.Field("rank", &Opponent::rank);
    type.Field("score", &Opponent::score);
}

void PvpSquadHeroData::Describe(Type<PvpSquadHeroData>& type)
{
    type.Field("actorTag", &PvpSquadHeroData::actorTag);
    type.Field("level", &PvpSquadHeroData::level);
    type.Field("starRating", &PvpSquadHeroData::starRating);
    type.Field("evoLevel", &PvpSquadHeroData::evoLevel);
    type.Field("equippedGearVirtualItemIDs", &PvpSquadHeroData::equippedGearVirtualItemIDs);
    type.Field("abilityLevels", &PvpSquadHeroData::abilityLevels);
}

} // namespace glimmets

/*
 * Gives units their level, evolution and stars from one of two sources, a live hero record or a
 * fixed number. The record wins while it is set, so assigning a fixed number drops it. Stars have
 * a third source, the rating table, looked up by the actor's tag.
 */
#include "game/actors/units/ProgressDataComponents.h"

#include "game/actors/core/Actor.h"
#include "game/data/Database.h"
#include "game/heroes/tables/StarRatingDatabaseItem.h"

namespace glimmets
{

namespace
{

const StarRating* RatingOf(const Actor& actor)
{
    return Database::Instance().GetItem<StarRatingDatabaseItem>().GetStarRatingByActorTag(actor.Tag());
}

} // namespace

REGISTER_TYPE(LevelDataComponent);
REGISTER_TYPE(EvoLevelAttributeSet);
REGISTER_TYPE(EvoLevelDataComponent);
REGISTER_TYPE(StarRatingDataComponent);

void LevelDataComponent::AssignLevel(int fixedLevel)
{
    // CurrentLevel prefers the record, so a fixed level would stay hidden if this were not
    // cleared.
    profileData = nullptr;
    level = fixedLevel;
}

void EvoLevelDataComponent::AssignEvoLevel(int fixedLevel)
{
    profileData = nullptr;
    evoLevel = fixedLevel;
}

int StarRatingDataComponent::CurrentStarRating() const
{
    if (profileData)
        return profileData->StarRating();
    // Any negative value means unassigned: -1 falls back to the table, while a fixed 0 is returned
    // as 0.
    return starRating >= 0 ? starRating : BaseStarRating();
}

int StarRatingDataComponent::BaseStarRating() const
{
    const StarRating* rating = RatingOf(*MyActor());
    return rating ? rating->baseStarRating : 1;
}

std::string StarRatingDataComponent::RequiredGummyId() const
{
    const StarRating* rating = RatingOf(*MyActor());
    return rating ? rating->requiredGummyId : std::string();
}

void StarRatingDataComponent::AssignStarRating(int fixedRating)
{
    profileData = nullptr;
    starRating = fixedRating;
}

} // namespace glimmets

/*
 * Binds the star records to their serialized keys, from the single requirement up to the lists
 * that hold one entry for each star. The lists nest the smaller records, so StarObjectivesDTO
 * relies on the description of ScoringRequirementDTO, and StarPointsDTO on that of PointValueDTO.
 */
#include "game/maps/records/StarRecords.h"

namespace glimmets
{

void ScoringRequirementDTO::Describe(Type<ScoringRequirementDTO>& type)
{
    type.Field("index", &ScoringRequirementDTO::index);
    type.Field("requiredScore", &ScoringRequirementDTO::requiredScore);
    type.Field("elementConstraint", &ScoringRequirementDTO::elementConstraint);
    type.Field("typeConstraint", &ScoringRequirementDTO::typeConstraint);
    type.Field("roleConstraint", &ScoringRequirementDTO::roleConstraint);
}

void StarObjectivesDTO::Describe(Type<StarObjectivesDTO>& type)
{
    type.Field("requirements", &StarObjectivesDTO::requirements);
}

void PointValueDTO::Describe(Type<PointValueDTO>& type)
{
    type.Field("firstStarPoints", &PointValueDTO::firstStarPoints);
    type.Field("repeatStarPoints", &PointValueDTO::repeatStarPoints);
}

void StarPointsDTO::Describe(Type<StarPointsDTO>& type)
{
    type.Field("mode", &StarPointsDTO::mode);
    type.Field("scope", &StarPointsDTO::scope);
    type.Field("pointValues", &StarPointsDTO::pointValues);
}

} // namespace glimmets

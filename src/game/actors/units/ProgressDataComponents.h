// A unit's level, evolution and stars. The player's heroes read theirs live from their record; others have fixed
// values.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class EvoLevelDataComponent;

// What an actor reads of its hero's saved record.
class IHeroProgress
{
public:
    virtual ~IHeroProgress() = default;
    virtual int Level() const = 0;
    virtual int EvoLevel() const = 0;
    virtual int StarRating() const = 0;
};

using HeroProgress = std::shared_ptr<const IHeroProgress>;

// Levels count from 0.
class LevelDataComponent : public DataComponent
{
public:
    int CurrentLevel() const { return profileData ? profileData->Level() : level; }
    void AssignLevel(int fixedLevel);
    void AssignLevel(HeroProgress record) { profileData = std::move(record); }

private:
    void OnShutdown() override { AssignLevel(0); }

    HeroProgress profileData;
    int level = 0;
};

class EvoLevelAttributeSet : public AttributeSet<EvoLevelDataComponent>
{
public:
    bool IsAssignedInXml() const { return evoLevel != -1; }

    int evoLevel = -1;

private:
    void Map(const XmlFields& xml) override { xml.Optional("evoLevel", evoLevel, -1); }
};

class EvoLevelDataComponent : public XmlDataComponent<EvoLevelAttributeSet>
{
public:
    int EvoLevel() const { return profileData ? profileData->EvoLevel() : evoLevel; }
    void AssignEvoLevel(int fixedLevel);
    void AssignEvoLevel(HeroProgress record) { profileData = std::move(record); }

private:
    void OnShutdown() override { AssignEvoLevel(-1); }

    HeroProgress profileData;
    int evoLevel = 0;
};

class StarRatingDataComponent : public DataComponent
{
public:
    int CurrentStarRating() const;
    // The table's values for this actor: 1 and empty when it is not listed.
    int BaseStarRating() const;
    std::string RequiredGummyId() const;
    void AssignStarRating(int fixedRating);
    void AssignStarRating(HeroProgress record) { profileData = std::move(record); }

private:
    void OnShutdown() override { AssignStarRating(-1); }

    HeroProgress profileData;
    int starRating = -1;
};

} // namespace glimmets

// The statistics of the heroes who started a battle, summed as its star objectives ask for them.
#pragma once

#include "game/maps/records/StarRecords.h"

namespace glimmets
{

class ArenaData;
class ArenaTeamMember;
class HeroDataTracker;

class ArenaDataTracker
{
public:
    struct Options
    {
        ElementConstraints elementConstraints = ElementConstraints::All;
        GlimmetTypeConstraints typeConstraints = GlimmetTypeConstraints::All;
        GlimmetRoleConstraints roleConstraints = GlimmetRoleConstraints::All;
    };

    // Starts to track the running battle's player team, from nothing.
    void Initialize();
    void AddHero(const std::shared_ptr<ArenaTeamMember>& hero);
    // Stops tracking, and keeps the figures for the screens after the battle.
    void Shutdown();
    // The tags of the heroes tracked, in the order of the team.
    std::vector<std::string> Heroes() const;

    int GetIndexScore(TrackableIndex index) const { return GetIndexScore(index, Options{}); }
    int GetIndexScore(TrackableIndex index, const Options& options) const;
    // Throws for a hero who is not tracked.
    int GetIndexScore(TrackableIndex index, const std::string& heroTag) const;
    // Under the requirement's own constraints.
    int GetScore(const ScoringRequirementDTO& requirement) const;

private:
    OrderedMap<std::string, std::shared_ptr<HeroDataTracker>> trackersByHero;
    // Its own battle, whose result the screens after it still read, when no battle is running any more.
    std::weak_ptr<const ArenaData> battle;
};

} // namespace glimmets

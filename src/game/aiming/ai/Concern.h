// Something about one actor that the planning side would like to change, and how badly.
#pragma once

#include "game/actors/core/Actor.h"
#include "game/aiming/ai/AILogging.h"

namespace glimmets
{

class ArenaData;

enum class ConcernType
{
    InjuredAlly,
    DebuffedAlly,
    UnbuffedAlly,
    UnshieldedAlly,
    DeadAlly,
    BuffedEnemy,
    DebuffedEnemy,
    UndebuffedEnemy,
    InjuredEnemy,
    UninjuredEnemy,
    ShieldedEnemy,
    Zone,
    Destructible
};
ENUM_NAMES(ConcernType, InjuredAlly, DebuffedAlly, UnbuffedAlly, UnshieldedAlly, DeadAlly, BuffedEnemy, DebuffedEnemy,
           UndebuffedEnemy, InjuredEnemy, UninjuredEnemy, ShieldedEnemy, Zone, Destructible)

struct Concern : ILoggable
{
    Concern(ConcernType type, Handle<Actor> origin, float severity)
        : type(type), origin(std::move(origin)), severity(severity)
    {
    }

    bool operator<(const Concern& other) const { return severity < other.severity; }
    void Log(LogBuilder& log) const override;

    ConcernType type;
    Handle<Actor> origin;
    // Usually from 0 to 1.
    float severity;
};

// Each of these appends to the list.
namespace ConcernFactory
{

void GenerateConcernsForAlly(Actor& actor, std::vector<Concern>& concerns);
void GenerateConcernsForEnemy(Actor& actor, std::vector<Concern>& concerns);
void GenerateArenaConcerns(const ArenaData& arenaData, std::vector<Concern>& concerns);

} // namespace ConcernFactory

} // namespace glimmets

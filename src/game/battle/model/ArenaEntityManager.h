// The common parent of the interface pieces that follow actors through a battle. The bars and counters of nearer
// actors are drawn over those of actors further off, so that where actors stand close each reads whole.
#pragma once

#include "game/foundation/SingletonBehavior.h"

namespace glimmets
{

class ArenaEntityManager : public SpawningSingletonBehavior<ArenaEntityManager>
{
public:
    // The next battle gets a new one.
    static void Destroy();

private:
    void AwakeDerived() override;
    void LateUpdate() override;
};

} // namespace glimmets

// One place on the running battle's busy waitlist. It is given back to the battle it was taken from, at the latest
// when its holder goes. Outside a battle there is nothing to hold.
#pragma once

#include <memory>

namespace glimmets
{

class ArenaData;

class BattleWait
{
public:
    BattleWait() = default;
    BattleWait(const BattleWait&) = delete;
    BattleWait& operator=(const BattleWait&) = delete;
    ~BattleWait() { Release(); }

    // Holding twice counts once.
    void Hold();
    void Release();

private:
    std::weak_ptr<ArenaData> battle;
};

} // namespace glimmets

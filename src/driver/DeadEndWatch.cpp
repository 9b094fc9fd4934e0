/*
 * Keeps two timers over successive looks at the game: how long something has covered it, and how
 * long the text that describes its scenes, menus and battle state has read the same. Each look
 * compares the present with what the last one stored, so a change that comes and goes between two
 * looks is not noticed. The text from Place serves both as the thing compared and as the words of
 * the report.
 */
#include "driver/DeadEndWatch.h"

#include "driver/SceneSearch.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/Scenes.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/ui/menus/MenuManager.h"

#include <fmt/ranges.h>

namespace driver
{
namespace
{

using namespace glimmets;

// What covers the menus and takes every touch, if anything does.
std::string Cover()
{
    for (const char* name : {"LoadScreen", "InputBlocker"})
        if (!FindActive(name).empty())
            return name;
    return "";
}

} // namespace

std::string DeadEndWatch::Place()
{
    std::vector<std::string> menus;
    if (MenuManager::Exists())
        for (const MenuManager::Token& token : MenuManager::Instance().EditorStack())
            menus.push_back(token->MenuType().Name());
    std::string place =
        fmt::format("scenes [{}], menus [{}]", fmt::join(engine::Scenes::LoadedNames(), ", "), fmt::join(menus, ", "));
    if (!GameStateManager::Exists())
        return place;
    const auto& machine = GameStateManager::Instance().CurrentGSM();
    if (const GameState* state = machine ? machine->CurrentState() : nullptr)
        place += ", battle in " + engine::ReadableName(typeid(*state));
    return place;
}

std::optional<std::string> DeadEndWatch::Look()
{
    const double now = engine::Time::PreciseUnscaledNow();
    // A restart of the game starts its clock again.
    if (now < lastLook)
    {
        // placeSince needs no reset: the text from Place is never empty, so it differs from the
        // cleared lastPlace below and sets the time anew.
        coveredSince.reset();
        lastPlace.clear();
    }
    lastLook = now;

    // Only whether there is a cover counts, not which: a blocker that takes over from a load
    // screen between two looks goes on with the same timer. A cover first seen at second 100 is
    // reported by the first look after second 160.
    const std::string cover = Cover();
    if (cover.empty())
        coveredSince.reset();
    else if (!coveredSince)
        coveredSince = now;
    else if (now - *coveredSince > longestCover)
        return fmt::format("a dead end: the {} has stayed up for {:.0f} s, over {}", cover, now - *coveredSince,
                           Place());

    std::string place = Place();
    if (place != lastPlace)
    {
        // Keeps the text that is being replaced, so that a later report can name what came before
        // the dead end.
        placeBefore = std::exchange(lastPlace, std::move(place));
        placeSince = now;
    }
    else if (now - placeSince > longestStay)
        return fmt::format("a dead end: nothing has changed for {:.0f} s in {}, which followed {}", now - placeSince,
                           place, placeBefore);
    return std::nullopt;
}

} // namespace driver

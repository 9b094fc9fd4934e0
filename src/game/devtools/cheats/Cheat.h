// Declares developer cheats beside the code they act on. Each names its place in the cheat menu's tree and a static
// function; keep the function under `#if GLIMMETS_DEVELOPER`, as other builds drop the declaration.
//
//     CHEAT("Missions/Unlock All", BattleManager::CheatUnlockAllMissions);      void f()
//     CHEAT_VALUE("Player/Level", User::CheatPlayerLevel);                      any value f(bool change)
//     CHEAT_FOLDER("Shortcuts/Battle", BattleManager::CheatGoToBattle);         Cheats::CheatItem::List f()
#pragma once

#if GLIMMETS_DEVELOPER

#include "engine/core/Format.h"
#include "game/devtools/cheats/CheatItem.h"

namespace glimmets::Cheats
{
/// A command.
struct CheatAttribute
{
    std::string treePath;
    CheatItem::Method method;
    bool showParentInHistory = true;
};

/// A command that shows a value: pressing it calls the function with true, and reading the value with false.
struct CheatValueAttribute
{
    std::string treePath;
    std::function<std::string(bool change)> method;
    bool showParentInHistory = true;
};

/// A folder whose children the function makes when they are first needed.
struct CheatFolderAttribute
{
    std::string treePath;
    CheatItem::ChildrenExtractorDelegate method;
};

/// Every cheat declared with one kind of marker.
template <class Marker>
std::vector<Marker>& FindAllMethods()
{
    static std::vector<Marker> markers;
    return markers;
}

template <class Marker>
bool Declare(Marker marker)
{
    FindAllMethods<Marker>().push_back(std::move(marker));
    return true;
}
} // namespace glimmets::Cheats

#define CHEAT_NAME_JOIN(name, line) name##line
#define CHEAT_NAME(line) CHEAT_NAME_JOIN(cheatDeclaredAt, line)
#define CHEAT_DECLARE(Marker, ...)                                                                                     \
    [[maybe_unused]] static const bool CHEAT_NAME(__LINE__) =                                                          \
        ::glimmets::Cheats::Declare(::glimmets::Cheats::Marker{__VA_ARGS__})

#else

#define CHEAT_DECLARE(Marker, ...) static_assert(true)

#endif

#define CHEAT(path, function) CHEAT_DECLARE(CheatAttribute, path, [] { function(); })
#define CHEAT_VALUE(path, function)                                                                                    \
    CHEAT_DECLARE(CheatValueAttribute, path, [](bool change) { return ::engine::ToText(function(change)); })
#define CHEAT_FOLDER(path, function) CHEAT_DECLARE(CheatFolderAttribute, path, function)

// The gummies that the player owns. Nothing refuses a gain beyond the player's slots; it only shows as overflow.
#pragma once

#include "game/Prelude.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{

class GummyManager : public Singleton<GummyManager>
{
public:
    /// One id for each unit, sorted.
    std::vector<std::string> gummies() const;
    int GetNumGummies() const;
    int GetNumGummies(const std::string& gummyId) const;
    int GetNumStarUpGummiesForHero(const std::string& heroTag) const;
    int GetNumOverflowGummies() const;

    void AddGummy(const std::string& gummyId, const std::string& reason);
    /// Takes nothing, and answers false, when the player has too few.
    bool RemoveGummy(const std::string& gummyId, const std::string& reason, int count = 1);
    /// Buys back the kinds that are no longer defined.
    void PostInit();
    void TryGummyChangeDelegate(int delta) const { OnGummyChange(delta); }

    /// The template that must be loaded before InstantiateGummy.
    std::string GetPrefabPath(const std::string& gummyId) const;
    Handle<SceneObject> InstantiateGummy(const std::string& gummyId) const;

    /// The change of the number of gummies, or of slots.
    Event<int> OnGummyChange;
};

} // namespace glimmets

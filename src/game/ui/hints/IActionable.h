// A hint that the player can do something right now, and the names and priorities that hints share.
#pragma once

#include <string>

namespace glimmets
{

class IActionable
{
public:
    virtual ~IActionable() = default;

    // Larger is more important.
    virtual float Priority() const = 0;
    // Whether it applies, as of the last Refresh.
    virtual bool HasActionable() const = 0;
    virtual std::string Message() const = 0;
    virtual void Refresh() = 0;
    // What pressing its badge does.
    virtual void OnTriggered() = 0;
};

namespace ActionablesConfig
{

inline constexpr auto RootName = "root";
inline constexpr auto RootShowInLanding = "root/showInLanding";

enum class Priority
{
    Ignore = -1,
    Hero_FeedXP,
    Hero_CanUpgradeSkill,
    Hero_CanEvoUp,
    Hero_CanStarUp,
    Hero_CanSummon,
    PortalPull_CanPull,
    GuestLogin
};

} // namespace ActionablesConfig
} // namespace glimmets

#include "game/actors/core/ActorCategories.h"

namespace glimmets::ActorCategories
{
namespace
{
constexpr std::array<std::string_view, 11> names = {"hero",  "villain", "obstacle",       "projectile", "aura", "trail",
                                                    "blast", "powerUp", "animationRelay", "construct",  "zone"};
} // namespace

std::string GetString(eCategory category)
{
    const auto index = static_cast<size_t>(category);
    if (index >= names.size())
        throw ArgumentError(fmt::format("Unknown actor category {}", index));
    return std::string(names[index]);
}

eCategory GetCategoryFromString(std::string_view text)
{
    const auto found = std::find(names.begin(), names.end(), text);
    return found == names.end() ? eCategory::Hero : static_cast<eCategory>(found - names.begin());
}

} // namespace glimmets::ActorCategories

// The heroes that a new player starts with.
#pragma once

#include "game/data/BasicSettingsDatabaseItem.h"

namespace glimmets
{
class DefaultHeroSettings : public BasicSettingsDatabaseItem
{
public:
    const std::vector<std::string>& DefaultHeroes() const { return defaultHeroes; }

private:
    void ReadSettings() override;

    std::vector<std::string> defaultHeroes;
};
} // namespace glimmets

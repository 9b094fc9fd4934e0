// The menu stack's two policy hooks, and the game's own choice of them.
#pragma once

#include "game/foundation/Singleton.h"

namespace glimmets
{

class MenuToken;

class MenuManagerSettings : public Singleton<MenuManagerSettings>
{
public:
    virtual void OnShow(const MenuToken& /*token*/) {}
    virtual bool ShouldHideOnPush(const MenuToken& /*top*/) { return true; }
};

// Announces each shown menu as "MenuManager.Show.<class>", which tutorial steps wait for.
class GlimmetsMenuManagerSettings : public MenuManagerSettings
{
public:
    // Makes these the settings in use.
    static void Init();

    void OnShow(const MenuToken& token) override;
};

} // namespace glimmets

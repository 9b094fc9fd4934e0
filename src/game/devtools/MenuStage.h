// Stands in for start-up in a scene without a server: once the local assets are ready, it builds the global UI and
// opens a first menu. The template UI/MenuStage carries it.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class MenuStage : public Component
{
public:
    static void Describe(Type<MenuStage>& type);

protected:
    void Start() override { StartRoutine(Open()); }

private:
    Routine Open();

    // A class name; empty for none.
    std::string menu;
};

} // namespace glimmets

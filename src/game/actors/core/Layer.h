// The named layers of actors, walls and actor widgets.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

// Pairs a layer name with its engine number and mask. Only the name is stored, which lets the
// constants below be built at compile time; Value asks for the number on each call.
class Layer
{
public:
    // The text is not copied and must outlive the layer, as a string literal does.
    constexpr explicit Layer(std::string_view name) : name(name) {}

    static const Layer Wall, Ground, Obstacle, Hero, ActorSelection, Villain, Trail, Projectile, TransparentFX,
        Construct, Powerups, GlamourShot, ActorUI;

    std::string_view Name() const { return name; }
    int Value() const { return Layers::NameToLayer(name); }
    LayerMask Mask() const { return LayerMask::OfLayer(Value()); }

    static LayerMask GlimmetMask() { return Hero.Mask() | Villain.Mask(); }
    // One shared layer is enough: 0110 and 0011 share 0010, while 0100 and 0011 share nothing.
    static bool DoLayerMasksIntersect(LayerMask a, LayerMask b) { return (a & b) != LayerMask::none; }

private:
    std::string_view name;
};

// Defined out here because the class is incomplete inside its own body, where a constexpr member
// of its own type cannot be initialised.
inline constexpr Layer Layer::Wall{"Wall"}, Layer::Ground{"Ground"}, Layer::Obstacle{"Obstacle"}, Layer::Hero{"Hero"},
    Layer::ActorSelection{"ActorSelection"}, Layer::Villain{"Villain"}, Layer::Trail{"Trail"},
    Layer::Projectile{"Projectile"}, Layer::TransparentFX{"TransparentFX"}, Layer::Construct{"Construct"},
    Layer::Powerups{"Powerups"}, Layer::GlamourShot{"GlamourShot"}, Layer::ActorUI{"ActorUI"};

} // namespace glimmets

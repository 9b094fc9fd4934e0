#include "game/Prelude.h"

namespace glimmets
{
/// Removes its object as soon as it starts: for things in a scene that only its author should see.
class DestroySelf : public Component
{
public:
    void Start() override { Destroy(GetObject()); }
};

REGISTER_TYPE(DestroySelf, Component);
} // namespace glimmets

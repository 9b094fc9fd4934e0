#pragma once

#include "game/Prelude.h"

namespace glimmets
{

/// For a label that shows what players have written: a text that cannot shrink to fit is cut short with "…".
class LabelEllipsis : public Component
{
private:
    void LateUpdate() override;

    std::string fitted;
};

} // namespace glimmets

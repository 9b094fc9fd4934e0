#pragma once

#include "engine/widgets/touch/TouchReceiver.h"
#include "game/Prelude.h"

namespace glimmets
{

/// Opens the store page that the backend names for this platform, if it names one.
class UIAppUpgradeBtn : public Component, public TouchReceiver
{
public:
    void OnClick() override;
};

} // namespace glimmets

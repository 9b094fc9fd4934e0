// An alert that something has gone wrong, with a button that leads to the help page.
#pragma once

#include "game/ui/menus/SystemAlerts.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class SystemErrorPopup : public AlertBase
{
public:
    struct SystemErrorPopupContext : MenuContextData
    {
    };

    static void Describe(Type<SystemErrorPopup>& type);

    void Show(const MenuContext& context) override;
    void OnReport();

private:
    Handle<Label> headerLabel;
    Handle<Label> exclaimLabel;
    Handle<Label> infoLabel;
    Handle<Label> reportButtonLabel;
    std::string helpUrl;
};

} // namespace glimmets

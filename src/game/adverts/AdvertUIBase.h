#pragma once

#include "engine/widgets/text/Label.h"
#include "game/Prelude.h"

namespace glimmets
{

/// The root of an advert's template, which the `AdvertMenu` builds and shows.
class AdvertUIBase : public Component
{
public:
    struct AdvertUIContext
    {
        std::vector<std::string> virtualItems;
    };

    static void Describe(Type<AdvertUIBase>& type);

    virtual std::string GetTitleString() const = 0;
    virtual std::string GetBodyString() const = 0;
    virtual Routine Show(AdvertUIContext context);
    virtual void Hide() {}

protected:
    void ShowTexts() const;
    void CloseMenu() const;

private:
    Handle<Label> title, description;
};

} // namespace glimmets

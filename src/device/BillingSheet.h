#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/text/Label.h"

namespace device
{

/// The billing service's own question to the player. It lies over the game for as long as a purchase awaits an answer.
class BillingSheet : public engine::Component
{
public:
    static void Describe(engine::Type<BillingSheet>& type);

    void Confirm();
    void Cancel();

private:
    void Update() override;

    engine::Handle<engine::SceneObject> sheet;
    engine::Handle<engine::Label> product, price;
};

} // namespace device

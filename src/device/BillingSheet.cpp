/*
 * Shows the question about a pending purchase and passes the player's answer on to Billing. It
 * keeps no state of its own: each update asks Billing for the pending product and shows, fills or
 * hides the sheet accordingly, so an answer takes effect on screen at the next update.
 */
#include "device/BillingSheet.h"

#include "device/Billing.h"
#include "engine/core/Localization.h"
#include "engine/input/Input.h"

namespace device
{

using namespace engine;

REGISTER_TYPE(BillingSheet, Component);

void BillingSheet::Describe(Type<BillingSheet>& type)
{
    type.Field("sheet", &BillingSheet::sheet);
    type.Field("product", &BillingSheet::product);
    type.Field("price", &BillingSheet::price);
    type.Method("Confirm", &BillingSheet::Confirm);
    type.Method("Cancel", &BillingSheet::Cancel);
}

void BillingSheet::Confirm()
{
    Billing::Instance().Confirm();
}

void BillingSheet::Cancel()
{
    Billing::Instance().Cancel();
}

void BillingSheet::Update()
{
    const Billing::Product* pending = Billing::Instance().Pending();
    sheet->SetActive(pending != nullptr);
    if (!pending)
        return;
    product->SetText(Localization::Get(std::string(pending->titleKey)));
    price->SetText(pending->PriceText());
    // Reached only while a purchase is pending, so at other times the Escape key does nothing
    // here.
    if (Input::KeyPressed(Key::Escape))
        Cancel();
}

} // namespace device

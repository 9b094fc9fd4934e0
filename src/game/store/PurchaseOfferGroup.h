/*
 * Keeps one section's configuration together with the offers built for it. The manager adds the
 * offers, sorts them and then hands the group out for reading; the offers are shared, so changes
 * to them show here as well.
 */
#pragma once

#include "game/store/PurchaseOffer.h"

namespace glimmets
{

/// One section of the store. That of an event is on sale only while the event runs.
class PurchaseOfferGroup
{
public:
    explicit PurchaseOfferGroup(PurchaseMenuData::OfferGroupData data) : data(std::move(data)) {}

    const std::string& Id() const { return data.id; }
    int DisplayOrder() const { return data.displayOrder; }
    const std::string& Element() const { return data.element; }
    // The header key alone decides: a group with a schedule but no header key does not count as an
    // event.
    bool IsEvent() const { return !data.eventHeaderTextKey.empty(); }
    const std::string& EventBannerName() const { return data.eventBannerTexture; }
    const std::string& EventScheduleName() const { return data.eventSchedule; }
    // These two are text keys.
    const std::string& SubHeaderText() const { return data.subHeaderTextKey; }
    const std::string& EventHeaderText() const { return data.eventHeaderTextKey; }

    const std::vector<OfferPtr>& Offers() const { return offerList; }
    int OfferCount() const { return int(offerList.size()); }
    // An index out of range throws, and so does a negative one, which turns into a huge size_t.
    const OfferPtr& GetOffer(int index) const { return offerList.at(size_t(index)); }
    void AddOffer(OfferPtr offer) { offerList.push_back(std::move(offer)); }
    // Offers of equal order keep the sequence in which they were added.
    void SortOffers() { std::ranges::stable_sort(offerList, {}, &PurchaseOffer::DisplayOrder); }

private:
    PurchaseMenuData::OfferGroupData data;
    std::vector<OfferPtr> offerList;
};

} // namespace glimmets

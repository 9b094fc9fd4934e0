// The kinds of cell in the store's list.
#pragma once

#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/store/PurchaseOffer.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/grids/DynamicContent.h"

namespace glimmets
{

class UIMerchandiseButton;

/// Takes the colour of its group's element.
template <class DataContext>
class UIStoreItem : public DynamicContent::Cell<DataContext>
{
protected:
    virtual void Fill() = 0;

private:
    void Show(const DataContext& data) final
    {
        this->template GetComponent<UIColorWidgetCollection>()->ShowColorType(data.element);
        Fill();
    }
};

struct StoreBannerData
{
    std::string element;
    std::string bannerPath;
};

class UIStoreItemEventBanner : public UIStoreItem<StoreBannerData>
{
public:
    static void Describe(Type<UIStoreItemEventBanner>& type);

private:
    void Fill() override;
    void OnDestroy() override;

    Handle<TextureWidget> banner;
};

struct StoreEventData
{
    std::string element;
    std::string header;
    std::string scheduleName;
    Callback onScheduleExpired;
};

/// Counts down to the end of its event, and reports it.
class UIStoreItemEventHeader : public UIStoreItem<StoreEventData>
{
public:
    static void Describe(Type<UIStoreItemEventHeader>& type);

private:
    void Fill() override;
    void Update() override;

    Handle<Label> header, timer;
};

struct StoreHeaderData
{
    std::string element;
    std::string header;
};

class UIStoreItemSubHeader : public UIStoreItem<StoreHeaderData>
{
public:
    static void Describe(Type<UIStoreItemSubHeader>& type);

private:
    void Fill() override { header->SetText(item.header); }

    Handle<Label> header;
};

struct StoreRowData
{
    std::string element;
    std::vector<OfferPtr> offers;
};

/// A button for which there is no offer is hidden.
class UIStoreItemRow : public UIStoreItem<StoreRowData>
{
public:
    static void Describe(Type<UIStoreItemRow>& type);

private:
    void Fill() override;

    std::vector<Handle<UIMerchandiseButton>> offerButtons;
};

} // namespace glimmets

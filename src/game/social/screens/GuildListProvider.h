#pragma once

#include "game/ui/grids/DynamicContent.h"

namespace glimmets
{

class GuildBaseMenu;

/// One of the lists of the `GuildBaseMenu`. It keeps its rows while another is on show.
class GuildListProvider : public Component, public DynamicContent::IDataSource
{
public:
    static void Describe(Type<GuildListProvider>& type);

    /// Calls the menu's `OnProviderDataChanged`, now or when the data arrive.
    virtual void Activate(GuildBaseMenu& parentMenu) = 0;
    /// The row of the player or their guild; -1 for none.
    virtual int GetMyRankIndex() const { return -1; }
    int ScrollListTopPadding() const { return scrollListTopPadding; }

private:
    int scrollListTopPadding = 0;
};

} // namespace glimmets

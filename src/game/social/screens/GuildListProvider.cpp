/*
 * Registers the guild lists' base type and describes its top padding as a field.
 */
#include "game/social/screens/GuildListProvider.h"

namespace glimmets
{

REGISTER_TYPE(GuildListProvider);

void GuildListProvider::Describe(Type<GuildListProvider>& type)
{
    type.Field("scrollListTopPadding", &GuildListProvider::scrollListTopPadding);
}

} // namespace glimmets

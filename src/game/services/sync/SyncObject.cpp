/*
 * Moves an object's fields to and from a binary block, leaving the format of each value to the
 * field itself.
 */
#include "game/services/sync/SyncObject.h"

#include "engine/core/Log.h"

namespace glimmets::Quarb
{

void SyncObject::EncodeUpdates(engine::BinaryWriter& writer, bool ignoreDirty) const
{
    for (const SyncField* field : fields)
        if (ignoreDirty || field->IsDirty())
            field->EncodeUpdates(writer);
}

void SyncObject::DecodeUpdates(engine::BinaryReader& reader)
{
    while (!reader.AtEnd())
    {
        try
        {
            // at throws for an index outside the list, also for a negative one, which converts to
            // a huge unsigned number.
            fields.at(reader.ReadInt32())->DecodeUpdates(reader);
        }
        catch (const std::exception& error)
        {
            engine::Log::Info(fmt::format("Decode UPdates exc: {}", error.what()));
        }
    }
}

} // namespace glimmets::Quarb

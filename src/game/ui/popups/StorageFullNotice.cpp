/*
 * Listen puts Tell on the engine's storage-full event, and Tell opens one dialog a run.
 */
#include "game/ui/popups/StorageFullNotice.h"

#include "engine/core/Lifetime.h"
#include "engine/io/Preferences.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/ui/popups/GenericDialog.h"

namespace glimmets::StorageFullNotice
{
namespace
{

engine::RunState<bool> told;

void Tell()
{
    // The flag is set before the dialog opens, so later events end here.
    if (std::exchange(*told, true))
        return;
    GenericDialog::Show(LocalizeUtils::GetString("STORAGE_FULL_TITLE"), LocalizeUtils::GetString("STORAGE_FULL_INFO"));
}

} // namespace

void Listen()
{
    // Removed first, so a repeated call leaves one registration.
    engine::Preferences::StorageFull() -= Tell;
    engine::Preferences::StorageFull() += Tell;
}

} // namespace glimmets::StorageFullNotice

// Looks over the interface as it stands for the faults that a player would see at a glance.
#pragma once

#include "engine/widgets/Showing.h"

namespace driver
{

/// The labels with text and the touch areas that are in sight, back to front. What lies under a screen-filling touch
/// area, such as the screen behind a popup, is not in sight.
std::vector<engine::ShownItem> VisibleItems();

/// One line for each label that overflows, overlaps another or shows a raw text key, each missing sprite, and each
/// control that is off the screen or too small.
std::vector<std::string> AuditInterface();

} // namespace driver

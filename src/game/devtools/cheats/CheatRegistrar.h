// Builds the tree of all declared cheats (see Cheat.h) and tells the cheat menu which rows to show.
#pragma once

#include "game/devtools/cheats/CheatItem.h"

namespace glimmets::Cheats::CheatRegistrar
{
/// Does nothing once the tree is built; a game restart keeps it.
void InitializeTree();
/// The history's rows, then the tree from the top down through the folders that are open.
CheatItem::List GetVisibleTree();
/// The node at a slash-separated path; null when it is missing and not to be created.
std::shared_ptr<CheatItem> GetItemInTree(std::string_view path, bool forceCreate);
void OnExecuted(CheatItem& item);
} // namespace glimmets::Cheats::CheatRegistrar

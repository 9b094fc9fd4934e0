/*
 * Keeps for each font an event of actions and a list of fonts waiting for theirs to run. While
 * `disableTextureRebuild` is set, changed fonts only gather, once each; whoever clears the flag
 * must then call TryRebuildFontsIfDirty, as clearing it runs nothing.
 */
#include "game/ui/widgets/FontManager.h"

#include <algorithm>

namespace glimmets
{

FontManager::FontManager()
{
    GlyphSheet::Shared().rebuilt += {this, [this] { labelActions[&GlyphSheet::Shared()](); }};
}

void FontManager::AddToRebuildAction(const GlyphSheet* font, Callback action)
{
    if (!font)
        return;
    labelActions[font] += std::move(action);
    MarkDirty(font);
}

void FontManager::RemoveFromRebuildAction(const GlyphSheet* font, const Callback& action)
{
    if (!font)
        return;
    labelActions[font] -= action;
    MarkDirty(font);
}

void FontManager::MarkDirty(const GlyphSheet* font)
{
    if (std::ranges::find(dirtyFonts, font) == dirtyFonts.end())
        dirtyFonts.push_back(font);
    TryRebuildFontsIfDirty();
}

void FontManager::TryRebuildFontsIfDirty()
{
    // The list is emptied before the actions run, so one that marks a font again does not alter
    // the list being walked.
    if (!disableTextureRebuild)
        for (const GlyphSheet* font : std::exchange(dirtyFonts, {}))
            labelActions[font]();
}

} // namespace glimmets

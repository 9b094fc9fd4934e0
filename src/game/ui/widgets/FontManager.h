// Runs the actions that depend on a font's glyphs when those have moved, and lets bulk work put them off to its end.
#pragma once

#include "engine/widgets/text/GlyphSheet.h"
#include "game/foundation/Singleton.h"

#include <map>

namespace glimmets
{

class FontManager : public Singleton<FontManager>
{
public:
    FontManager();

    void AddToRebuildAction(const GlyphSheet* font, Callback action);
    void RemoveFromRebuildAction(const GlyphSheet* font, const Callback& action);
    void TryRebuildFontsIfDirty();

    bool disableTextureRebuild = false;

private:
    void MarkDirty(const GlyphSheet* font);

    std::map<const GlyphSheet*, Event<>> labelActions;
    std::vector<const GlyphSheet*> dirtyFonts;
};

} // namespace glimmets

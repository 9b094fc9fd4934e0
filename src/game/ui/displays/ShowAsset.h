// Loading what a widget shows, for components that do not manage assets themselves.
/// Loads on behalf of the nearest shared bucket, or else of `owner`, which must then release its own when it goes.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class TextureWidget;
} // namespace engine

namespace glimmets
{

void LoadShared(Component& owner, const std::string& assetId, std::function<void()> onLoaded);
/// Loads on behalf of `owner`. An asset that is no texture shows nothing.
void ShowTexture(Component& owner, const Handle<TextureWidget>& widget, const std::string& assetId);

} // namespace glimmets

// What most screens need: the icons and names of types, roles and elements, and filling a container with items.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class UIColorWidget;
class UIColorWidgetCollection;

namespace UIUtils
{
std::string GetTypeIconSpriteName(std::string_view type, bool largeVersion = false);
std::string GetRoleIconSpriteName(std::string_view role, bool largeVersion = false);
std::string GetElementIconSpriteName(std::string_view element, bool largeVersion = false);
std::string GetTypeLocalizedText(std::string_view type);
std::string GetTypeWeaknessLocalizedText(std::string_view type);
std::string GetRoleLocalizedText(std::string_view role);
std::string GetRoleWeaknessLocalizedText(std::string_view role);
std::string GetElementLocalizedText(std::string_view element);

/// Shows a cost as "positive" or "negative".
void ColorizeAmount(const Handle<UIColorWidget>& colorWidget, bool enoughToPay);
void ColorizeAmount(const Handle<UIColorWidgetCollection>& colorWidget, bool enoughToPay);

/// A copy of `prefab` at the origin of `parent`, on its layer.
Handle<SceneObject> AddChild(const Component& parent, const Handle<SceneObject>& prefab);
/// The children are gone from `parent` at once, so that it can be refilled and laid out in the same frame.
void ClearChildren(const Component& parent);
/// Plays every tweener at and below `object` from its start.
void ReplayTweens(const SceneObject& object);
/// Opens a web page in the system's browser, or tells the player where to find it when there is no browser.
void OpenPage(const std::string& url);
/// A message with an OK over the current menu, as for a tap on something that is not ready yet.
void ShowMessage(const std::string& title, const std::string& message);
} // namespace UIUtils

} // namespace glimmets

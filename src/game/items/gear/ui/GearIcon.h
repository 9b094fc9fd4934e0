// The model of a piece of gear, with the emblems of its first stat and, when it is worn, a halo in the hero's element.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Animator;
class MeshRenderer;
class SpriteRenderer;
} // namespace engine

namespace glimmets
{

class UIColorWidgetCollection;
struct GearToken;

class GearIcon : public Component
{
public:
    static void Describe(Type<GearIcon>& type);
    /// A new icon at `locator`, on its layer.
    static Handle<GearIcon> Create(const GearToken& token, Transform& locator, bool equipped = false,
                                   const std::string& element = {});

    void Show(const std::string& gearVirtualItemID, bool equipped = false, const std::string& element = {});
    void SetColor(const std::string& heroElement);
    void SetIconSelectedAnimation(bool selected);

private:
    void SetGroup(const std::string& statName);
    void SetStat(const std::string& statName);

    Handle<SpriteRenderer> GearGroup;
    Handle<MeshRenderer> filter;
    Handle<UIColorWidgetCollection> ColorWidgets;
    Handle<Animator> IconAnimator;
};

/// Takes the object of a component that a screen made, if it is still there, out of sight at once and destroys it.
void DiscardObjectOf(const Handle<Component>& component);

} // namespace glimmets

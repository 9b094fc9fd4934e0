// Shows the portrait of a hero, villain or boss once it has loaded. Of several requests the last wins.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/TextureWidget.h"
#include "game/Prelude.h"

namespace glimmets
{

class ActorData;

class ActorPortraitBase : public Component
{
public:
    static void Describe(Type<ActorPortraitBase>& type);

    void ShowHero(const std::string& actorTag, int evoLevel);
    void ShowHero(const ActorData& actorData, int evoLevel);
    /// An empty element stands for the villain's own.
    void ShowVillain(const std::string& actorTag, const std::string& element);
    void ShowBoss(const std::string& actorTag);

    /// Shown while one loads.
    Handle<Texture> defaultPortrait;

protected:
    virtual void SetTexture(const Handle<Texture>& portrait) = 0;

private:
    void OnDestroy() override;
    void LoadPortrait(const std::string& assetId);

    std::string pendingTexture;
};

class ActorPortraitUI : public ActorPortraitBase
{
public:
    static void Describe(Type<ActorPortraitUI>& type);

    /// The one on this object, unless another was named.
    Handle<TextureWidget> LumoTexture() const { return texture ? texture : GetComponent<TextureWidget>(); }

private:
    void SetTexture(const Handle<Texture>& portrait) override { LumoTexture()->SetMainTexture(portrait); }

    Handle<TextureWidget> texture;
};

class ActorPortraitMesh : public ActorPortraitBase
{
public:
    static void Describe(Type<ActorPortraitMesh>& type);

private:
    void SetTexture(const Handle<Texture>& portrait) override;

    Handle<Renderer> portraitRenderer;
};

} // namespace glimmets

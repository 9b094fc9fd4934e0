#pragma once

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace engine
{

// Makes clips, controllers and their players from text, and keeps them alive for a test.
class AnimationFixture : public EngineTest
{
protected:
    template <class T>
    Handle<T> Make(std::string_view json, std::string name = "Asset")
    {
        const auto asset = std::make_shared<T>();
        asset->Read(Json::Parse(json));
        asset->SetName(std::move(name));
        assets.push_back(asset);
        return *asset;
    }

    Handle<Animator> SpawnAnimator(std::string_view json)
    {
        const auto animator = Spawn<Animator>();
        animator->SetController(Make<AnimatorController>(json));
        return animator;
    }

private:
    std::vector<std::shared_ptr<Asset>> assets;
};

} // namespace engine

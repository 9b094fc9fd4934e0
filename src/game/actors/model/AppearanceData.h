// An actor's look at one evolution level: the templates that its model is assembled from, and where each is attached.
#pragma once

#include "game/actors/model/ElementalData.h"

namespace glimmets
{

struct TransformOverrideData
{
    enum class OverrideMode
    {
        DoNotOverride,
        UseDefaultOverride,
        UseCustomOverride
    };
    friend ENUM_NAMES(OverrideMode, DoNotOverride, UseDefaultOverride, UseCustomOverride);

    struct TransformProperty
    {
        std::optional<Vector3> Resolve(Vector3 defaultOverride) const;
        void Map(const XmlFields& xml);

        OverrideMode overrideMode = OverrideMode::DoNotOverride;
        Vector3 customOverride;
    };

    std::optional<Vector3> GetPositionOverride() const;
    std::optional<Vector3> GetRotationOverride() const;
    std::optional<Vector3> GetScaleOverride() const;
    // Replaces those local values that it overrides.
    void ApplyTo(Transform& transform) const;
    void Map(const XmlFields& xml);

    TransformProperty positionOverride;
    TransformProperty rotationOverride;
    TransformProperty scaleOverride;
};

struct PrefabData
{
    void Map(const XmlFields& xml);

    std::string path;
    // The end of a bone's name, or "HEAD_PREFAB_OBJECT". Empty means the root bone.
    std::string parentName;
};

struct MeshPrefabData : PrefabData
{
    // Empty when it has none for the element.
    std::string GetMaterialOverridePath(const std::string& element) const;
    void Map(const XmlFields& xml);

    bool useDefaultMaterial = true;
    std::optional<ElementalMaterialData> overrideMaterialData;
    std::optional<TransformOverrideData> overrideTransformData;
};

struct VFXPrefabData : PrefabData
{
    void Map(const XmlFields& xml);

    std::optional<TransformOverrideData> overrideTransformData;
};

struct AppearanceData
{
    // Throws when the element has no default material or no portrait.
    void CollectAssetDependencies(std::set<std::string>& assets, const std::string& element) const;
    void Map(const XmlFields& xml);

    int evoLevel = 0;
    // Of the whole actor, its collider included.
    Vector3 scale = Vector3::one;
    std::optional<ElementalMaterialData> defaultMaterialData;
    ElementalPortraitData defaultPortraitData;
    PrefabData rootPrefabData;
    std::optional<MeshPrefabData> headPrefabData;
    std::optional<MeshPrefabData> headDecPrefabData;
    std::vector<MeshPrefabData> bodyPrefabDatas;
    std::vector<VFXPrefabData> vfxPrefabDatas;
};

} // namespace glimmets

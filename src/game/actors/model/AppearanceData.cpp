/*
 * Turns a look's XML into placements and asset lists, and back into XML. The same Map functions
 * read and write, so a test of IsReading marks a place where the two directions differ. Placement
 * is settled for position, rotation and scale separately, from no change, the database's defaults
 * or the record's own value. Assets are collected for one element at a time, into a set that drops
 * paths shared by several parts.
 */
#include "game/actors/model/AppearanceData.h"

#include "game/data/AssembleActorSettings.h"
#include "game/data/Database.h"

namespace glimmets
{
namespace
{

const AssembleActorSettings& Defaults()
{
    return Database::Instance().GetItem<AssembleActorSettings>();
}

} // namespace

// An empty result means that the transform keeps its value, which is not the same as an override
// of zero. With UseDefaultOverride and a default of (0, 1, 0) the result is (0, 1, 0), whatever
// customOverride holds.
std::optional<Vector3> TransformOverrideData::TransformProperty::Resolve(Vector3 defaultOverride) const
{
    if (overrideMode == OverrideMode::DoNotOverride)
        return std::nullopt;
    return overrideMode == OverrideMode::UseCustomOverride ? customOverride : defaultOverride;
}

void TransformOverrideData::TransformProperty::Map(const XmlFields& xml)
{
    xml.Required("overrideMode", overrideMode);
    // The custom value counts in one mode only, so the other two neither read nor write it.
    if (overrideMode != OverrideMode::UseCustomOverride)
        return;
    if (xml.IsReading())
        xml.Required("customOverride", customOverride);
    else
        xml.Node().SetAttribute("customOverride", XMLUtils::FormatVector3ForXML(customOverride, "F5"));
}

std::optional<Vector3> TransformOverrideData::GetPositionOverride() const
{
    // The settings are looked up in every mode, also when Resolve then drops the default.
    return positionOverride.Resolve(Defaults().DefaultPositionOverride());
}

std::optional<Vector3> TransformOverrideData::GetRotationOverride() const
{
    return rotationOverride.Resolve(Defaults().DefaultRotationOverride());
}

std::optional<Vector3> TransformOverrideData::GetScaleOverride() const
{
    return scaleOverride.Resolve(Defaults().DefaultScaleOverride());
}

void TransformOverrideData::ApplyTo(Transform& transform) const
{
    if (const auto position = GetPositionOverride())
        transform.SetLocalPosition(*position);
    if (const auto angles = GetRotationOverride())
        transform.SetLocalEulerAngles(*angles);
    if (const auto scale = GetScaleOverride())
        transform.SetLocalScale(*scale);
}

void TransformOverrideData::Map(const XmlFields& xml)
{
    xml.Element("PositionOverride").Record(positionOverride);
    xml.Element("RotationOverride").Record(rotationOverride);
    xml.Element("ScaleOverride").Record(scaleOverride);
}

void PrefabData::Map(const XmlFields& xml)
{
    xml.Required("path", path);
    xml.Optional("parent", parentName);
}

std::string MeshPrefabData::GetMaterialOverridePath(const std::string& element) const
{
    return overrideMaterialData ? overrideMaterialData->GetMaterialPath(element) : "";
}

void MeshPrefabData::Map(const XmlFields& xml)
{
    PrefabData::Map(xml);
    // When writing, an empty table leaves no element behind. Reading must try the child
    // regardless, since the table it would test has not been filled yet.
    if (xml.IsReading() || (overrideMaterialData && !overrideMaterialData->elementToMaterialDictionary.empty()))
        xml.Child("OverrideMaterial", overrideMaterialData);
    xml.Optional("useDefaultMaterial", useDefaultMaterial, true);
    xml.Child("OverrideTransform", overrideTransformData);
}

void VFXPrefabData::Map(const XmlFields& xml)
{
    PrefabData::Map(xml);
    xml.Child("OverrideTransform", overrideTransformData);
}

void AppearanceData::CollectAssetDependencies(std::set<std::string>& assets, const std::string& element) const
{
    // Serves body parts, head and decoration alike. A part without an override for this element
    // adds only its template, so no empty path enters the set.
    const auto addMesh = [&](const MeshPrefabData& part) {
        assets.insert(part.path);
        if (std::string material = part.GetMaterialOverridePath(element); !material.empty())
            assets.insert(std::move(material));
    };
    std::ranges::for_each(bodyPrefabDatas, addMesh);
    // The default material and the portrait are demanded even if every part has its own override.
    // When one is missing, the body parts' paths are already in the caller's set as this throws.
    assets.insert(Require(defaultMaterialData, "DefaultMaterial").elementToMaterialDictionary.at(element));
    assets.insert(defaultPortraitData.elementToPortraitPathDictionary.at(element));
    if (headDecPrefabData)
        addMesh(*headDecPrefabData);
    if (headPrefabData)
        addMesh(*headPrefabData);
    assets.insert(rootPrefabData.path);
    for (const VFXPrefabData& effect : vfxPrefabDatas)
        assets.insert(effect.path);
}

void AppearanceData::Map(const XmlFields& xml)
{
    xml.Required("evoLevel", evoLevel);
    xml.Optional("scale", scale, Vector3::one);
    xml.Child("DefaultMaterial", defaultMaterialData);
    // A look may be read without a portrait node and then has an empty portrait table, which
    // CollectAssetDependencies does not accept.
    if (!xml.IsReading() || xml.Node().Child("DefaultPortrait"))
        xml.Element("DefaultPortrait").Record(defaultPortraitData);
    xml.Element("RootPrefab").Record(rootPrefabData);
    xml.Child("HeadPrefab", headPrefabData);
    xml.Child("HeadDecPrefab", headDecPrefabData);
    xml.Children("Prefab", bodyPrefabDatas);
    xml.Children("VFXPrefab", vfxPrefabDatas);
}

} // namespace glimmets

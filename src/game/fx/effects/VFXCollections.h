// Effect groups by tag. An actor's collection falls back on a named default set, and a default set on its parent.
#pragma once

#include "game/data/XmlDatabaseItems.h"
#include "game/fx/effects/VFXDataGroup.h"
#include "game/fx/effects/VFXTags.h"

namespace glimmets
{

class VFXCollectionBase
{
public:
    // Takes in the whole chain of fallbacks.
    void Precache() const;
    // Its own groups' paths, in file order, repeats included.
    std::vector<std::string> GetPathsEnumerator() const;
    void CollectAssetPaths(AssetIdSet& assets) const;

protected:
    void MapGroups(const XmlFields& xml, const EnumTable& tags);
    void MapFallback(const XmlFields& xml, std::string_view attribute);
    const VFXDataGroup* FindOwn(const std::string& tag) const;
    const VFXDataGroup* Find(const std::string& tag) const;
    const VFXCollectionBase* Fallback() const { return fallback; }

private:
    std::vector<VFXDataGroup> vfxGroups;
    std::string fallbackName;
    const VFXCollectionBase* fallback = nullptr;
};

template <class Tag>
class VFXCollection : public VFXCollectionBase
{
public:
    void Map(const XmlFields& xml) { MapGroups(xml, EnumTableOf(Tag{})); }
    // Null when neither it nor a fallback has the tag.
    const VFXDataGroup* TryGetVfxGroup(Tag tag) const { return Find(EnumName(tag)); }
    // Among its own groups only.
    bool ContainsTag(Tag tag) const { return FindOwn(EnumName(tag)) != nullptr; }
};

using VFXGlobalCollection = VFXCollection<VFXTagGlobal>;

class VFXActorCollection : public VFXCollection<VFXTagActor>
{
public:
    void Map(const XmlFields& xml);
    // Its own paths and those of its default set, but not of that set's parents.
    void CollectAssetPaths(AssetIdSet& assets) const;
};

class VFXDefaultSet : public VFXCollection<VFXTagActor>
{
public:
    void Map(const XmlFields& xml);
    // A set has the tags of its parents too, unlike an actor's collection.
    bool ContainsTag(VFXTagActor tag) const { return Find(EnumName(tag)) != nullptr; }
};

class VFXAbilityCollection : public VFXCollection<VFXTagAbility>
{
public:
    using Slot = VFXAbilitySlot;

    void Map(const XmlFields& xml);

    Slot abilitySlot = Slot::Default;
};

class VFXDefaultsDatabaseItem : public DatabaseItem
{
public:
    static constexpr const char* VfxDefaultXmlPath = "XML/VFX";

    // Read on first use, and shared from then on.
    const VFXDefaultSet& GetVFXDefaults(const std::string& name);

private:
    Routine InitializeDerived() override { return {}; }

    std::map<std::string, VFXDefaultSet> defaultSets;
    std::set<std::string> loading;
};

class VFXGlobalDatabaseItem : public FixedXmlDatabaseItem
{
public:
    // Null for a tag that the file does not define.
    const VFXDataGroup* GetVfxGroup(VFXTagGlobal tag) const { return vfxCollection.TryGetVfxGroup(tag); }

    VFXGlobalCollection vfxCollection;

private:
    void LoadFromXML(const XmlNode& node) override { vfxCollection.Map({node, XmlFields::Direction::Read}); }
};

} // namespace glimmets

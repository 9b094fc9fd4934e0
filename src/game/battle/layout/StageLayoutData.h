// Where every actor of one stage stands, measured from the centre of the stage, and the stages that make a battle.
#pragma once

#include "engine/io/Xml.h"
#include "game/actors/units/BossDataComponent.h"
#include "game/actors/units/ZoneDataComponent.h"

namespace glimmets
{

// Records are sorted by kind into the vectors below. BattleLoader adds the stage's world position
// to them when it spawns, so the same records fit wherever a stage ends up.
class StageLayoutData
{
public:
    // Name stays pure down to the records that stand for one kind, so Placement,
    // SpecificActorPlacement and VillainPlacementBase are abstract and can't be stored by value.
    struct SerializableData
    {
        virtual ~SerializableData() = default;

        // The name of the record's element.
        virtual std::string_view Name() const = 0;
        // Not const, so the stages of a BattleLayoutData, which are held as const, can't be
        // written through it.
        virtual void ToXML(const XmlNode& element) = 0;
        XmlNode ToElement(const XmlDocument& document);
    };

    struct Placement : SerializableData
    {
        virtual void FromXML(const XmlNode& element);
        void ToXML(const XmlNode& element) override;

        // An offset, not a world position: at a stage centred on z = 33, a z of -4 puts the actor
        // at 29.
        Vector3 position;
    };

    struct HeroPlacement : Placement
    {
        std::string_view Name() const override { return "Hero"; }
    };

    struct PvpEnemyHeroPlacement : Placement
    {
        std::string_view Name() const override { return "PvpEnemyHero"; }
    };

    struct SpecificActorPlacement : Placement
    {
        explicit SpecificActorPlacement(std::string tag = {}) : tag(std::move(tag)) {}
        void FromXML(const XmlNode& element) override;
        void ToXML(const XmlNode& element) override;

        std::string tag;
    };

    // What villains and bosses have in common. VisualVillainPlacement holds its record by this
    // type, so one marker can serve either kind.
    struct VillainPlacementBase : SpecificActorPlacement
    {
        using SpecificActorPlacement::SpecificActorPlacement;
        void FromXML(const XmlNode& element) override;
        void ToXML(const XmlNode& element) override;

        // Added to the base level of the battle, so 0 keeps the villain at that level.
        int levelOffset = 0;
        // Counts only above 0.
        int initialTurnCounter = -1;
        // Counts from 0 on.
        int initialAbilityCooldown = -1;
    };

    struct VillainPlacement : VillainPlacementBase
    {
        explicit VillainPlacement(std::string tag = {}, std::string element = {})
            : VillainPlacementBase(std::move(tag)), element(std::move(element))
        {
        }
        std::string_view Name() const override { return "Villain"; }
        // The parameter is node here because one called element would hide the field of that name.
        void FromXML(const XmlNode& node) override;
        void ToXML(const XmlNode& node) override;

        // Empty for the element of the villain's definition.
        std::string element;
    };

    struct BossPlacement : VillainPlacementBase
    {
        using VillainPlacementBase::VillainPlacementBase;
        std::string_view Name() const override { return "Boss"; }
        void FromXML(const XmlNode& element) override;
        void ToXML(const XmlNode& element) override;

        std::optional<BossRecurringInfo> recurringInfo;
    };

    struct ObstaclePlacement : SpecificActorPlacement
    {
        using SpecificActorPlacement::SpecificActorPlacement;
        std::string_view Name() const override { return "Obstacle"; }
        void FromXML(const XmlNode& node) override;
        void ToXML(const XmlNode& node) override;

        Quaternion rotation;
        // Unlike a villain's, an empty element is not replaced by the one in the actor's
        // definition: it goes into the loading context as it is.
        std::string element;
    };

    struct PowerUpPlacement : SpecificActorPlacement
    {
        using SpecificActorPlacement::SpecificActorPlacement;
        std::string_view Name() const override { return "PowerUp"; }
    };

    struct ZonePlacement : SpecificActorPlacement
    {
        explicit ZonePlacement(std::string tag = {}, ZoneType type = ZoneType::Vantage, float scale = 0)
            : SpecificActorPlacement(std::move(tag)), type(type), scale(scale)
        {
        }
        std::string_view Name() const override { return "Zone"; }
        void FromXML(const XmlNode& element) override;
        void ToXML(const XmlNode& element) override;

        ZoneType type;
        float scale;
    };

    StageLayoutData() = default;
    StageLayoutData(const XmlNode& root, std::string arenaName);

    std::string battleName;
    // The order matters: at the start of a battle the first place belongs to squad slot 0, the
    // second to slot 1.
    std::vector<HeroPlacement> heroes;
    // Matched by index with the opponent's squad. A stage with none here gets no PvP enemies.
    std::vector<PvpEnemyHeroPlacement> pvpEnemies;
    std::vector<VillainPlacement> villains;
    std::vector<BossPlacement> bosses;
    std::vector<ObstaclePlacement> obstacles;
    std::vector<PowerUpPlacement> powerups;
    std::vector<ZonePlacement> zones;
};

struct BattleLayoutData
{
    int StageCount() const { return static_cast<int>(stages.size()); }
    // Throws when there is no such stage, or its arena was not found.
    const StageLayoutData& Stage(int index) const;
    int GetEnemyCountForAllStages() const;

    // One scene serves the whole battle and is loaded once for each stage. A name with a slash in
    // it is first loaded as an asset.
    std::string sceneName;
    // Pointers to const, so copying a layout into a loader copies no records, and a running battle
    // can't change them.
    std::vector<std::shared_ptr<const StageLayoutData>> stages;
};

// A place for the camera to linger on, as layout tools write it.
struct PointOfInterestData
{
    XmlNode ToXML(const XmlDocument& document) const;

    Vector3 position;
    Vector3 camOffset;
    float slowTime = 0;
    float slowScale = 1;
    std::string message;
    float messageTime = 0;
    std::string requiredActorTag;
};

} // namespace glimmets

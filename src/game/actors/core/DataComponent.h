// One piece of an actor's state. It is loaded once and then lives through every spawn of its actor, so per-spawn
// state is set up in OnInitialize and cleared in OnShutdown.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class Actor;
class IAttributeSet;

class DataComponent : public Tracked
{
public:
    const Handle<Actor>& MyActor() const { return myActor; }
    // Only the first owner counts.
    void AssignActor(const Handle<Actor>& owner);

    bool Loaded() const { return loaded; }
    void Load();
    void Initialize() { OnInitialize(); }
    void PostInitialize() { OnPostInitialize(); }
    void Shutdown() { OnShutdown(); }
    void OnActorDestroyBase() { OnActorDestroy(); }

    // Assets that the component will use, to be loaded ahead.
    virtual std::vector<std::string> GetByproductAssets() const { return {}; }

protected:
    virtual void OnLoad() {}
    virtual void OnInitialize() {}
    // After every data component and behaviour of the actor has initialised.
    virtual void OnPostInitialize() {}
    virtual void OnShutdown() {}
    virtual void OnActorDestroy() {}

private:
    Handle<Actor> myActor;
    bool loaded = false;
};

// A data component that is built from an attribute set of the actor's definition.
class IXmlDataComponent
{
public:
    virtual ~IXmlDataComponent() = default;
    virtual void AssignAttributeSet(const std::shared_ptr<IAttributeSet>& set) = 0;
};

template <class AttributeSetType>
class XmlDataComponent : public DataComponent, public IXmlDataComponent
{
public:
    // Shared between actors: read it, never write it.
    AttributeSetType& Xml() const { return Require(xml, "attribute set"); }

    void AssignAttributeSet(const std::shared_ptr<IAttributeSet>& set) override
    {
        xml = std::dynamic_pointer_cast<AttributeSetType>(set);
        if (!xml)
            throw InvalidCastError(ReadableName(typeid(*this)) + " needs a " + ReadableName(typeid(AttributeSetType)));
    }

private:
    std::shared_ptr<AttributeSetType> xml;
};

} // namespace glimmets

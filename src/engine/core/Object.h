// The roots of everything that a Handle can point at or a Delegate can be bound to.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine
{

// Outlives the object it describes, to tell handles and delegates that it is gone.
struct Life
{
    std::uint64_t id = 0;
    bool alive = true;
};

// Derive from this to own delegates or to be held by a Handle. A copy has an identity of its own.
class Tracked
{
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    const std::shared_ptr<Life>& GetLife() const { return life; }
    bool IsDestroyed() const { return !life->alive; }

protected:
    // Makes handles false and silences delegates now, ahead of the memory going back.
    void EndLife() { life->alive = false; }

private:
    std::shared_ptr<Life> life;
};

class Object;

// What an authored reference must lead to.
struct ReferenceType
{
    const std::type_info& type;
    bool isAsset;
    bool (*accepts)(Object& object);
};

// Something that the engine owns: a scene object, a component or an asset.
class Object : public Tracked
{
public:
    int InstanceId() const { return static_cast<int>(GetLife()->id); }
    virtual const std::string& Name() const { return name; }
    virtual void SetName(std::string value) { name = std::move(value); }

    // The piece of this object that a reference of the given type means, or null.
    virtual Object* Select(const ReferenceType& wanted) { return wanted.accepts(*this) ? this : nullptr; }

private:
    std::string name;
};

// An object that is loaded by path and lives outside any scene.
class Asset : public Object
{
};

} // namespace engine

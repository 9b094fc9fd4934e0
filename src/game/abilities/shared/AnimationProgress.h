// What an ability's data component tells the animation state that waits on it.
#pragma once

namespace glimmets
{

class ITantrumData
{
public:
    virtual ~ITantrumData() = default;
    virtual int RemainingStomps() const = 0;
};

class IVanishingData
{
public:
    virtual ~IVanishingData() = default;
    // Whether the actor has come back into view.
    virtual bool DoneHiding() const = 0;
};

} // namespace glimmets

// Counts registrations without recording who made them, so every Register needs its Unregister.
#pragma once

namespace glimmets
{

class ReferenceCounter
{
public:
    void Register(const void* /*reference*/ = nullptr) { ++count; }
    void Unregister(const void* /*reference*/ = nullptr) { --count; }
    int Count() const { return count; }
    bool HasReferences() const { return count > 0; }

private:
    int count = 0;
};

} // namespace glimmets

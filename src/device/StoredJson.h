// The small JSON files in which the device's services keep their state.
#pragma once

#include "engine/core/Type.h"

namespace device
{

// Calls `read` with the file's contents, if there is such a file. One that is damaged is set aside under another
// name, since it may hold the only key to an account.
void ReadStored(std::string_view name, const std::function<void(const engine::Json&)>& read);
void WriteStored(std::string_view name, const engine::Json& contents);

template <class T>
T LoadStored(std::string_view name)
{
    T value{};
    ReadStored(name, [&](const engine::Json& json) { value = engine::FromJson<T>(json); });
    return value;
}

} // namespace device

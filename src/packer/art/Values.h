#pragma once

#include "engine/core/Type.h"
#include "packer/source/Node.h"

namespace packer
{

/// Reads a vector, a colour or a list of them as the engine does, and names the line when it is malformed.
template <class T>
T ValueOf(const Node& node, T fallback = {})
{
    try
    {
        return node.IsNull() ? fallback : engine::FromJson<T>(node.ToJson());
    }
    catch (const engine::Error& error)
    {
        node.Fail(error.what());
    }
}

} // namespace packer

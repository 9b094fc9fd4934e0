#include "game/foundation/TextSource.h"

namespace glimmets
{
TextSource& TextSource::Assets()
{
    // TODO(wire): read TextAssets through VAMAPI::GetAsset, and give Localization::SetSourceReader the same reader
    static TextSource source;
    return source;
}

TextSource& TextSource::Configurations()
{
    static TextSource source;
    return source;
}
} // namespace glimmets

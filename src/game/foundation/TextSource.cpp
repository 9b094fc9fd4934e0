#include "game/foundation/TextSource.h"

namespace glimmets
{
TextSource& TextSource::Assets()
{
    static TextSource source;
    return source;
}

TextSource& TextSource::Configurations()
{
    static TextSource source;
    return source;
}
} // namespace glimmets

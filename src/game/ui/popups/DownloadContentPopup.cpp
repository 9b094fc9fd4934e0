#include "game/Prelude.h"

namespace glimmets
{

/// The notice that new content is being fetched. It lies over the menus on its own, and goes when it is closed.
class DownloadContentPopup : public Component
{
public:
    static void Describe(Type<DownloadContentPopup>& type) { type.Method("Close", &DownloadContentPopup::Close); }

    void Close() { Destroy(GetObject()); }
};

REGISTER_TYPE(DownloadContentPopup, Component);

} // namespace glimmets

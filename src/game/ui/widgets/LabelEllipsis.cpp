/*
 * Checks the label whenever its text differs from what was last left there, and searches by halves
 * for the longest cut that fits together with its "…".
 */
#include "game/ui/widgets/LabelEllipsis.h"

#include "engine/core/Strings.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/text/Label.h"

namespace glimmets
{

REGISTER_TYPE(LabelEllipsis, Component);

void LabelEllipsis::LateUpdate()
{
    Label& label = *GetComponent<Label>();
    if (label.Text() == fitted)
        return;
    Layout::Update(GetObject());
    if (label.Overflows())
    {
        const std::string whole = label.Text();
        const auto cutAt = [&](int length) { label.SetText(Strings::Utf16Truncate(whole, length) + "…"); };
        int fits = 0;
        // With 10 units of which 6 fit, it tries 5, 7 and 6.
        for (int tooLong = Strings::Utf16Length(whole); tooLong - fits > 1;)
        {
            const int middle = (fits + tooLong) / 2;
            cutAt(middle);
            (label.Overflows() ? tooLong : fits) = middle;
        }
        // The last try may have been too long.
        cutAt(fits);
    }
    fitted = label.Text();
}

} // namespace glimmets

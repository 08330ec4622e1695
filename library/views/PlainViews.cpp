/*
 * Registers one captionless overlay clip, 40 high, for each row of a constant table and hands out
 * that same table as a pointer range, which stays valid because the array is static; registration
 * takes only the label and width from a row.
 */
#include "library/views/PlainViews.h"

#include <iterator>

#include "library/clips/ClipTable.h"

namespace library::views {

namespace {
constexpr PlainView kViews[] = {
    {"zoom41", 160, 220, 620},
    {"zoom61", 160, 220, 620},
    {"zoom90", 160, 220, 620},
    {"zoom86", 160, 220, 620},
    {"zoom87", 160, 220, 620},
    {"zoom85", 160, 220, 620},
    {"iner1", 160, 220, 620},
    {"iner2", 160, 220, 620},
    {"iner3", 160, 80, 620},
    {"iner4", 160, 60, 620},
    {"iner5", 160, 220, 620},
    {"iner8", 160, 220, 620},
};
}  // namespace

PlainViewRows plainViews() { return {std::begin(kViews), std::end(kViews)}; }

void registerPlainViews() {
    for (const PlainView& p : plainViews()) {
        ClipRow s(plainViewSymbol(p.view), 1, {}, {0, 0, p.width, 40}, "", Look::Overlay);
        s.mouseChildren = false;
        addClip(s);
    }
}

}  // namespace library::views

/*
 * Joins the tag and the values into one log line.
 */
#include "ads/AdLog.h"

namespace ads {

void writeTagged(const std::string& tag, unsigned kinds, const void* const* values) {
    rt::logLine(app::joinLogValues("[" + tag + "]\t", kinds, values));
}

}  // namespace ads

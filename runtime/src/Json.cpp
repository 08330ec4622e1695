// JSON parsing that never throws and refuses deep documents while parsing (the parser itself is
// iterative; copying or dumping a very deep tree would recurse and crash).
#include "rt/Json.h"

namespace rt {

std::optional<Json> parseJson(const std::string& text, std::string* error) {
    bool tooDeep = false;
    // depth is 0 for the outermost value; a container opened at depth d is level d + 1.
    Json::parser_callback_t cb = [&tooDeep](int depth, Json::parse_event_t ev, Json&) {
        if ((ev == Json::parse_event_t::object_start || ev == Json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth) {
            tooDeep = true;
            return false;
        }
        return !tooDeep;
    };
    Json doc;
    std::string reason;
// The web build cannot catch (a throw aborts there), so it asks the parser not to throw.
#if defined(__cpp_exceptions) && !defined(__EMSCRIPTEN__)
    try {
        doc = Json::parse(text, cb, true);
    } catch (const Json::out_of_range& e) {
        reason = std::string("number out of range: ") + e.what();
    } catch (const Json::exception& e) {
        reason = std::string("not JSON: ") + e.what();
    } catch (...) {
        reason = "not JSON";
    }
#else
    doc = Json::parse(text, cb, false);
    if (doc.is_discarded()) reason = "not JSON (syntax error or number out of range)";
#endif
    if (tooDeep) reason = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    if (reason.empty() && doc.is_discarded()) reason = "not JSON";
    if (!reason.empty()) {
        if (error) *error = reason;
        return std::nullopt;
    }
    if (error) error->clear();
    return doc;
}

}  // namespace rt

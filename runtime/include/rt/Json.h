#pragma once
// JSON through nlohmann::json. Parsing goes through parseJson only: it never throws and refuses
// documents nested deeper than kMaxJsonDepth, because the library's copy and dump recurse and
// crash on very deep input.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace rt {

using Json = nlohmann::json;
constexpr int kMaxJsonDepth = 64;

// The parsed document, or nullopt with a reason in *error (not JSON, too deep, number out of range).
std::optional<Json> parseJson(const std::string& text, std::string* error = nullptr);

}  // namespace rt

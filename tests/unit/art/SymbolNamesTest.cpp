// The names the tables key on are registered symbols: a painter keyed on a misspelt name leaves
// its clip unpainted, a class keyed on one is never built. The class keys are read from the
// game's registration sources (addClass("Name", ...), IRONHOLD_CLASS(Name) and
// IRONHOLD_CLASS_AS(Name, maker)).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "library/clips/Painters.h"
#include "rt/Library.h"
#include "LaunchedGame.h"

namespace {

std::set<std::string> classKeysInSources() {
    const std::regex key(R"re(addClass\(\s*"([^"]+)"|IRONHOLD_CLASS(?:_AS)?\((\w+)[,)])re");
    std::set<std::string> keys;
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(IRONHOLD_SOURCE_DIR) + "/src")) {
        if (e.path().extension() != ".cpp") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator m(s.begin(), s.end(), key), end; m != end; ++m)
            keys.insert((*m)[1].matched ? (*m)[1].str() : (*m)[2].str());
    }
    keys.erase("Name");  // the macro's own parameter
    return keys;
}

class SymbolNamesTest : public LaunchedGame {};

TEST_F(SymbolNamesTest, EveryPainterAndEveryClassKeyNamesARegisteredSymbol) {
    const rt::Library& lib = rt::Library::instance();
    const auto painted = library::art::paintedSymbols();
    ASSERT_GE(painted.size(), 80u);
    for (const std::string& name : painted) EXPECT_TRUE(lib.find(name)) << "the painter of \"" << name << "\" names no symbol";

    const auto keys = classKeysInSources();
    ASSERT_GE(keys.size(), 100u);
    for (const std::string& name : keys) {
        // A key read wrongly from the sources would not be a class the game registered.
        EXPECT_TRUE(lib.hasClass(name)) << "\"" << name << "\" is read as a class key but no class has it";
        EXPECT_TRUE(lib.find(name)) << "the class key \"" << name << "\" names no symbol";
    }
}

}  // namespace

#pragma once
// A switchable trace facility: channel filtering, an optional in-memory log and text field, the
// host page's console, and an error call that can post the kept log. Everything is off by default.
#include <cxxabi.h>

#include <cstdlib>
#include "rt/Function.h"
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/Log.h"
#include "rt/Json.h"

namespace rt { class TextField; }

namespace debug {

struct Debug {
    static bool DEBUG;
    static bool LOCAL;
    // When set, only these channels reach the debug output.
    static std::optional<std::vector<std::string>> channels;
    // When set, every trace line is appended to it.
    static std::weak_ptr<rt::TextField> textField;
    static bool enabledLog;
    static std::string log;
    static std::optional<std::string> logUrl;
    static bool enabledBrowserConsole;
    static bool showTime;
    // What error() calls; the default throws std::runtime_error with the text unless it is empty
    // (without exceptions, as on the web, it logs the text and ends the program).
    static rt::Function<void(const std::string&)> errorHandler;
    // The host page's console (line, isError), set by a web host; none elsewhere.
    static rt::Function<void(const std::string&, bool)> browserConsole;

    // One trace line: optional time and "[channel]" header, then the values joined by ",".
    // An empty channel means none.
    static void trace(const std::string& channel, const std::vector<std::string>& values);
    template <class... A>
    static void traceValues(const std::string& channel, const A&... values) {
        trace(channel, {app::toText(values)...});
    }
    // trace with no channel and the values as one list.
    static void traceAll(const std::vector<std::string>& values);
    static void traceObject(const std::string& channel, const std::string& className, const rt::Json& object,
                            const std::vector<std::string>& keys = {});
    // The class name, then for each key (every key when none is given) " key=value".
    static std::string getObjectValues(const std::string& className, const rt::Json& object,
                                       const std::vector<std::string>& keys = {});
    static void error(const std::string& message);

#ifdef __cpp_rtti
    // Type checks and names need RTTI, which only the native builds have.
    // error() when value is set and is an instance of none of Types.
    template <class... Types, class V>
    static void restriction(const V* value) {
        if (!value) return;
        if ((... || (dynamic_cast<const Types*>(value) != nullptr))) return;
        std::string names;
        ((names += (names.empty() ? "" : ","), names += className(typeid(Types))), ...);
        error("类型必须限定为[" + names + "]中的一个");
    }

    // The full (demangled) name of a type.
    static std::string className(const std::type_info& t);
#endif
    // The app was loaded from the network (never, for an installed app).
    static bool isNetWork();
    // The app runs inside a web page whose console can be called.
    static bool isBrower();

    static void resetForTest();
};

}  // namespace debug

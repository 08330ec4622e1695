#pragma once
// Native extensions: opened by id, called by function name with a list of values, sending
// status events (code and level). On this machine every extension is a stand-in registered in
// the registry under the id the real one has.
#include "rt/Function.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/Events.h"
#include "rt/Json.h"

namespace rt {

// The native side of one extension context.
class ExtensionImpl {
  public:
    virtual ~ExtensionImpl() = default;
    // Sends a status event to the context (delivered in the turn's extension step, in order).
    using Emit = rt::Function<void(const std::string& code, const std::string& level)>;
    virtual void attach(Emit emit) { emit_ = std::move(emit); }
    virtual Json call(const std::string& function, const std::vector<Json>& args) = 0;
    virtual void dispose() {}

  protected:
    Emit emit_;
};

// One recorded native call, for tests that check the protocol itself.
struct ExtensionCall {
    std::string extensionId;
    std::string function;
    std::vector<Json> args;
};

class ExtensionRegistry {
  public:
    using Factory = rt::Function<std::unique_ptr<ExtensionImpl>()>;
    static ExtensionRegistry& instance();
    void add(const std::string& id, Factory f);
    void remove(const std::string& id);
    bool has(const std::string& id) const;
    void clear();
    // When false (desktop profile), no extension opens.
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    std::unique_ptr<ExtensionImpl> make(const std::string& id) const;

    // Every call made through any context, oldest first.
    const std::vector<ExtensionCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    void record(ExtensionCall c) { calls_.push_back(std::move(c)); }

  private:
    std::map<std::string, Factory> factories_;
    std::vector<ExtensionCall> calls_;
    bool enabled_ = true;
};

class ExtensionContext : public EventDispatcher, public std::enable_shared_from_this<ExtensionContext> {
  public:
    // nullptr (with a log line) when no extension of that id is available.
    static std::shared_ptr<ExtensionContext> create(const std::string& extensionId, const std::string& contextType = "");
    ~ExtensionContext() override;
    // The native function's result; null after dispose or when the function is unknown.
    Json call(const std::string& function, const std::vector<Json>& args = {});
    void dispose();
    bool disposed() const { return !impl_; }
    const std::string& id() const { return id_; }

  private:
    ExtensionContext() = default;
    std::string id_;
    std::unique_ptr<ExtensionImpl> impl_;
};

// Queued status events are delivered by the runtime's turn (ev::Status with code and level).
void deliverExtensionEvents();
// Forgets every queued status event (the runtime's shutdown).
void dropExtensionEvents();

}  // namespace rt

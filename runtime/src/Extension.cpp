// Extension registry and contexts. Status events sent by an extension are queued and handed to
// their context in the turn's extension step, in the order they were sent.
#include "rt/Extension.h"

#include <vector>

#include "rt/Log.h"

namespace rt {
namespace {

struct QueuedStatus {
    // Weak, so a waiting event does not keep its context alive; delivery drops the events of a
    // context that is gone.
    std::weak_ptr<ExtensionContext> target;
    std::string code, level;
};

std::vector<QueuedStatus>& queue() {
    static std::vector<QueuedStatus> q;
    return q;
}

}  // namespace

ExtensionRegistry& ExtensionRegistry::instance() {
    static ExtensionRegistry r;
    return r;
}

// A second factory under the same id replaces the first.
void ExtensionRegistry::add(const std::string& id, Factory f) { factories_[id] = std::move(f); }
void ExtensionRegistry::remove(const std::string& id) { factories_.erase(id); }
bool ExtensionRegistry::has(const std::string& id) const { return factories_.count(id) != 0; }

void ExtensionRegistry::clear() {
    factories_.clear();
    calls_.clear();
}

// An unknown id and an empty factory give the same null, which create() reports as no such
// extension.
std::unique_ptr<ExtensionImpl> ExtensionRegistry::make(const std::string& id) const {
    auto it = factories_.find(id);
    if (it == factories_.end() || !it->second) return nullptr;
    return it->second();
}

std::shared_ptr<ExtensionContext> ExtensionContext::create(const std::string& extensionId,
                                                           const std::string& contextType) {
    ExtensionRegistry& reg = ExtensionRegistry::instance();
    if (!reg.enabled()) {
        logLine("Extension \"" + extensionId + "\" is not available on this device");
        return nullptr;
    }
    std::unique_ptr<ExtensionImpl> impl = reg.make(extensionId);
    if (!impl) {
        logLine("Extension \"" + extensionId + "\" is not available (no such extension)");
        return nullptr;
    }
    (void)contextType;
    std::shared_ptr<ExtensionContext> ctx(new ExtensionContext());
    ctx->id_ = extensionId;
    ctx->impl_ = std::move(impl);
    // The context owns the impl, and the impl may keep this callback. A shared_ptr captured here
    // would then close a cycle and neither would be freed.
    std::weak_ptr<ExtensionContext> weak = ctx;
    ctx->impl_->attach([weak](const std::string& code, const std::string& level) {
        queue().push_back({weak, code, level});
    });
    return ctx;
}

ExtensionContext::~ExtensionContext() {
    // After dispose() impl_ is null, so the impl is not disposed a second time.
    if (impl_) impl_->dispose();
}

Json ExtensionContext::call(const std::string& function, const std::vector<Json>& args) {
    if (!impl_) return nullptr;
    // Recorded before the impl runs, so calls made from within it come later in the record. A
    // disposed context records nothing.
    ExtensionRegistry::instance().record({id_, function, args});
    return impl_->call(function, args);
}

void ExtensionContext::dispose() {
    if (!impl_) return;
    // Keep the impl alive while it disposes (it may still emit; those events are dropped).
    std::unique_ptr<ExtensionImpl> impl = std::move(impl_);
    // impl_ is already null here, so a nested dispose() or call() from the impl returns at once.
    impl->dispose();
}

void deliverExtensionEvents() {
    // Events sent while delivering wait for the next turn.
    std::vector<QueuedStatus> batch;
    // The swap leaves the shared queue empty. A listener that causes another send appends there,
    // and not to the vector being walked, whose iterators a push could invalidate.
    batch.swap(queue());
    for (QueuedStatus& s : batch) {
        auto ctx = s.target.lock();
        // Tested for each event: if the first one's listener disposes the context, its later
        // events in the batch are skipped. The locked pointer also keeps the context alive through
        // its own dispatch.
        if (!ctx || ctx->disposed()) continue;
        Event e(ev::Status);
        e.code = s.code;
        e.level = s.level;
        ctx->dispatchEvent(e);
    }
}

// Empties only the queue; a batch already taken by a running delivery is still handed out.
void dropExtensionEvents() { queue().clear(); }

bool extensionEventsPending() { return !queue().empty(); }

}  // namespace rt

#pragma once
// Local persistent stores: one JSON object document per store name. Changes are written at the
// end of the turn in which they happened (or at once with flush()).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/Json.h"

namespace rt {

// Where store documents live. File backend: one file per store under the data folder, written
// whole through a temporary file, fsync and rename. Web: one localStorage entry per store.
class StoreBackend {
  public:
    virtual ~StoreBackend() = default;
    // The stored text, or nullopt when there is none (missing is not an error).
    virtual std::optional<std::string> read(const std::string& name) = 0;
    virtual bool write(const std::string& name, const std::string& text) = 0;
    virtual bool remove(const std::string& name) = 0;
    virtual std::vector<std::string> list() = 0;
    // Moves a document that cannot be used out of the way, so that no write replaces it, and
    // returns where it went; "" when this backend keeps no such copies or the move failed.
    virtual std::string moveAside(const std::string&) { return ""; }
};

// Store names become file names: only letters, digits, '_', '-' and '.' (not leading), 1 to 64
// characters. Anything else is refused with one error line.
bool isValidStoreName(const std::string& name);

class SharedObject {
  public:
    // The store of this name (one object per name for the run). A refused name gives a store
    // that lives in memory only. A missing or unreadable document reads as empty (one error
    // line for unreadable, and the unreadable document is moved aside before anything can be
    // written over it).
    static std::shared_ptr<SharedObject> getLocal(const std::string& name);
    // Every store opened so far, by name (the driver's state).
    static std::map<std::string, std::shared_ptr<SharedObject>> opened();
    // Write all dirty stores (the runtime calls this at the end of each turn).
    static void flushAll();
    // When flushAll next retries a store whose write failed (negative when none waits).
    static double nextRetry();
    // Forget every opened store (a fresh start in tests).
    static void resetAll();

    const std::string& name() const { return name_; }
    const Json& data() const { return data_; }  // always an object
    bool has(const std::string& key) const;
    Json get(const std::string& key) const;  // null when missing
    void set(const std::string& key, Json value);
    // The same for a literal key: no temporary string at each caller.
    bool has(const char* key) const;
    Json get(const char* key) const;
    void set(const char* key, Json value);
    void erase(const std::string& key);
    // Removes every key and the stored document.
    void clear();
    // Writes now; false when the backend failed (logged).
    bool flush();
    bool dirty() const { return dirty_; }

    explicit SharedObject(std::string name, bool persistent);

  private:
    std::string name_;
    bool persistent_;
    Json data_ = Json::object();
    bool dirty_ = false;
    // The text of the last successful write: a turn that changed values and set them back
    // again leaves the document as it is on disk and writes nothing.
    std::string written_;
};

}  // namespace rt

/*
 * Holds two key-value stores, preferences and credentials, in memory and copies each to a JSON
 * file and its backup. Both use Store, which notes whether anything changed and on Save hands its
 * whole text to the background writer in Files. Prefs leaves the moment of saving to its caller,
 * while Credentials saves right after a change. Open discards the values held before it, so it has
 * to come before the first use that matters.
 */
#include "engine/platform/prefs.h"

#include <utility>

#include "engine/core/json_value.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

/// A JSON object kept in a file and in a second copy, which takes over when the first is lost or damaged.
class Store {
public:
    /// With an empty path the values live in memory only.
    void Open(const std::string& file) {
        *this = {};
        if (file.empty()) return;
        std::optional<Json> stored = Load(file);
        if (!stored) {
            stored = Load(file + kBackupSuffix);
            // Marked as changed, so that the next Save writes the main file again from the backup.
            changed = stored.has_value();
        }
        if (stored) values = std::move(*stored);
        // Set last: if Load throws because a file exists but cannot be read, the path stays empty
        // and no later Save overwrites that file.
        path = file;
    }

    const Json& Get(std::string_view key) const { return values[key]; }

    void Set(std::string_view key, Json value) {
        // The kinds are compared as well, so that a float stored over an equal integer still
        // changes the type that the getters see. An equal value causes no write.
        if (Get(key).GetKind() == value.GetKind() && Get(key) == value) return;
        values.Set(key, std::move(value));
        changed = true;
    }

    void Delete(std::string_view key) {
        // Has must be asked before Remove. Deleting an absent key leaves the store unchanged, so
        // nothing is written.
        changed |= values.Has(key);
        values.Remove(key);
    }

    void DeleteAll() {
        values = Json::Object();
        changed = true;
    }

    void Save() {
        // The flag is cleared here, so calling this again without a change costs one test. A write
        // that fails later is retried by Files, not by this flag.
        if (!std::exchange(changed, false) || path.empty()) return;
        const std::string text = values.Dump(true) + "\n";
        Files::ReplaceLater(path, text);
        // Queued after the main file and replaced separately, so a crash between the two leaves at
        // least one whole copy.
        Files::ReplaceLater(path + kBackupSuffix, text);
    }

private:
    static constexpr const char* kBackupSuffix = ".backup";

    static std::optional<Json> Load(const std::string& file) {
        const std::optional<std::string> text = Files::Read(file);
        if (!text) return std::nullopt;
        try {
            Json stored = Json::Parse(*text);
            // Valid JSON of another kind, such as [1], is treated like a syntax error: logged, set
            // aside, and replaced by the backup if there is one.
            if (!stored.IsObject()) throw JsonError("expected an object");
            return stored;
        } catch (const JsonError& error) {
            Log::Error("{} is damaged and is set aside: {}", file, error.what());
            Files::SetAside(file);
            return std::nullopt;
        }
    }

    std::string path;
    Json values = Json::Object();
    // True while the values differ from what was last loaded from the main file or queued for
    // writing.
    bool changed = false;
};

Store prefs;
Store credentials;

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    const Json& value = prefs.Get(key);
    // An integer outside the range of int, such as 3000000000 where int has 32 bits, gives the
    // fallback instead of being cut.
    return value.IsInteger() && std::in_range<int>(value.AsLong()) ? value.AsInt() : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const Json& value = prefs.Get(key);
    // An integer in the file is not converted: 2 gives the fallback, 2.5 its value.
    return value.GetKind() == Json::Kind::Float ? value.AsFloat() : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = prefs.Get(key);
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    prefs.Set(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    prefs.Set(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    prefs.Set(key, value);
}
bool Prefs::HasKey(std::string_view key) {
    return !prefs.Get(key).IsNull();
}
void Prefs::DeleteKey(std::string_view key) {
    prefs.Delete(key);
}
void Prefs::DeleteAll() {
    prefs.DeleteAll();
}
void Prefs::Save() {
    prefs.Save();
}
void Prefs::Open(const std::string& path) {
    prefs.Open(path);
}

std::string Credentials::Get(std::string_view key) {
    return credentials.Get(key).Text();
}
bool Credentials::HasKey(std::string_view key) {
    return !credentials.Get(key).IsNull();
}

void Credentials::Set(std::string_view key, std::string_view secret) {
    credentials.Set(key, secret);
    credentials.Save();
}

void Credentials::DeleteKey(std::string_view key) {
    credentials.Delete(key);
    credentials.Save();
}

void Credentials::Open(const std::string& path) {
    credentials.Open(path);
    // Writes only if Open had to take the values from the backup, which restores the main file at
    // once.
    credentials.Save();
}

}  // namespace engine

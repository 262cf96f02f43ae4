#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The key-value store, for small settings. A key holds one integer, float or text; read as another type it gives the
/// fallback. While no data folder is open the values live in memory only.
class Prefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Queues the store for writing if it has changed, which is cheap enough for every frame. To know that it is on
    /// the disk, follow with Files::Flush.
    static void Save();

private:
    friend class DataFolder;
    static void Open(const std::string& path);
};

/// Tokens and other secrets, in a file that only its owner can read, apart from the Prefs. Changes are saved at once.
class Credentials {
public:
    static std::string Get(std::string_view key);  // empty when there is none
    static void Set(std::string_view key, std::string_view secret);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

private:
    friend class DataFolder;
    static void Open(const std::string& path);
};

}  // namespace engine

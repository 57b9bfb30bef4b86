#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The player's preferences: ints, floats and strings by key, kept in one file of the save folder.
class Store {
public:
    /// Opens or creates the store in `folder`. A damaged file is renamed aside and a fresh one
    /// started. Throws `std::runtime_error`, with a line for the player, when another process
    /// has the folder or a save that is there cannot be read.
    explicit Store(const std::string& folder);
    ~Store();

    bool Has(std::string_view key) const;
    // A key that is absent, or holds another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Remove(std::string_view key);
    void RemoveAll();

    /// Writes every change since the last commit, whole or not at all. After a failure the changes
    /// are kept for the next try. The world commits at the end of each frame, at pause and at quit.
    bool Commit();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The current world's store.
Store& Prefs();

}  // namespace engine

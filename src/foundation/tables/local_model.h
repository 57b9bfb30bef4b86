#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/support/log.h"

namespace game {

/// What reading a table file is like for every kind of row.
class LocalModelBase {
public:
    static std::string GetDbFileName(std::string_view filename);
    /// Throws `std::out_of_range` for fewer than four bytes.
    static int GetElementCount(std::string_view raws);

protected:
    /// Reads the row at a position of the bytes, keeps it, and returns where it ends.
    using RowReader = std::function<std::size_t(std::string_view raws, std::size_t position)>;
    /// A fault is logged and ends the reading; the rows before it stay.
    static bool ReadFromFile(std::string_view filename, const RowReader& readRow);
};

/// A config table, read whole when it is made: its rows in file order, and by key.
template <class Row>
class LocalModel final : public LocalModelBase {
public:
    using Key = typename Row::Key;

    LocalModel() {
        ReadFromFile(Row::data_file, [this](std::string_view raws, std::size_t position) {
            Row row;
            const std::size_t end = row.readFromBytes(raws, position);
            beans.push_back(std::move(row));
            return end;
        });
        ArrangeElements();
    }
    LocalModel(const LocalModel&) = delete;

    const std::vector<Row>& GetAllElement() const { return beans; }
    /// The last row with this key. None, and a warning, when there is no such row.
    const Row* GetElementById(const Key& key) const {
        if (const auto found = beansMap.find(key); found != beansMap.end()) return found->second;
        engine::LogWarning("{} find element Error key = {}", Row::kModelName, key);
        return nullptr;
    }

private:
    void ArrangeElements() {
        for (const Row& row : beans) beansMap[row.GetKey()] = &row;
    }

    std::vector<Row> beans;
    std::map<Key, const Row*> beansMap;
};

/// A table as the rest of the game holds it.
template <class Row>
class ModelFacade {
public:
    const Row* GetElementById(const typename Row::Key& id) const {
        return modelImpl.GetElementById(id);
    }
    const std::vector<Row>& GetAllElements() const { return modelImpl.GetAllElement(); }

private:
    LocalModel<Row> modelImpl;
};

}  // namespace game

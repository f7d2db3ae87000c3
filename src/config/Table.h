#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace confetti {

/// Logs that a table has no row with this id.
void LogMissingRow(const char* table, int id);

/// Rows by id. Iterating gives `[id, row]` pairs in the order in which they were added.
template <class Row>
class Table {
public:
    explicit Table(const char* tableName) : name(tableName) {}

    const char* Name() const { return name; }

    /// The row, or null.
    const Row* Find(int id) const
    {
        const auto found = places.find(id);
        return found == places.end() ? nullptr : &rows[found->second].second;
    }

    /// As Find, for a row that ought to be there: a miss is logged as an error.
    const Row* Get(int id) const
    {
        const Row* row = Find(id);
        if (!row)
            LogMissingRow(name, id);
        return row;
    }

    /// Adds or replaces a row. Pointers to rows do not survive this.
    void Set(int id, Row row)
    {
        const auto [place, isNew] = places.try_emplace(id, rows.size());
        if (isNew)
            rows.emplace_back(id, std::move(row));
        else
            rows[place->second].second = std::move(row);
    }

    void Clear()
    {
        rows.clear();
        places.clear();
    }

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    std::size_t size() const { return rows.size(); }

private:
    const char* name;
    std::vector<std::pair<int, Row>> rows;
    std::unordered_map<int, std::size_t> places;
};

} // namespace confetti

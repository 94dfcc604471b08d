// Read-only tables shared by the lookups of one calculation.
//
// A lookup builds a ReadTable<T> where it needs table T: a unit-price or
// productivity record table (opened by its read-only constructor) or an
// archive table (loaded with LoadSave(0)). While a TableScope lives (the
// document holds one for a whole calculation, and each method one for the
// estimate of a pile, in which no table file can change), every ReadTable<T>
// of the scope serves the one table T that the first of them opened, so each
// table file is read once; outside a scope each ReadTable opens the table for
// itself, as a local table object would.
//
// A table whose lookups depend on a query fixed at construction (a working
// method, a mode) is built over the scope's record with its record
// constructor: T(*ReadTable<T>(), query...), which reads no file.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "platform/core/types.h"

class TableScope {
public:
    TableScope();
    ~TableScope();
    TableScope(const TableScope&) = delete;
    TableScope& operator=(const TableScope&) = delete;

    // The scope in force on this thread, or null.
    static TableScope* Current();
    // The scope's table of a type, or null when it has not been opened yet.
    void* Find(std::type_index type) const;
    void Keep(std::type_index type, std::shared_ptr<void> table);

private:
    bool m_bOuter;  // only the outermost scope keeps tables
    std::map<std::type_index, std::shared_ptr<void>> m_tables;
};

namespace table_scope {

// Table T opened read-only.
template <class T>
std::unique_ptr<T> Open() {
    if constexpr (requires(T & t) { t.LoadSave(0); }) {
        auto table = std::make_unique<T>();
        table->LoadSave(0);
        return table;
    } else {
        return std::make_unique<T>(FALSE);
    }
}

}  // namespace table_scope

template <class T>
class ReadTable {
public:
    ReadTable() {
        TableScope* scope = TableScope::Current();
        if (!scope) {
            m_own = table_scope::Open<T>();
            m_table = m_own.get();
            return;
        }
        m_table = static_cast<T*>(scope->Find(typeid(T)));
        if (!m_table) {
            std::shared_ptr<T> table = table_scope::Open<T>();
            m_table = table.get();
            scope->Keep(typeid(T), std::move(table));
        }
    }
    T& operator*() const { return *m_table; }
    T* operator->() const { return m_table; }

private:
    std::unique_ptr<T> m_own;
    T* m_table;
};

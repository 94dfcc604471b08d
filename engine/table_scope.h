// Read-only tables shared by the lookups of one calculation.
//
// A lookup builds a ReadTable<T> where it needs table T. While a TableScope
// lives (a method holds one for the whole estimate of a pile, in which no
// table file can change), every ReadTable<T> of the scope serves the one
// table T that the first of them opened; outside a scope each ReadTable
// opens the table for itself, as a local table object would.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "platform/core/types.h"

class CNVDataFile;

class TableScope {
public:
    TableScope();
    ~TableScope();
    TableScope(const TableScope&) = delete;
    TableScope& operator=(const TableScope&) = delete;

    // The scope in force on this thread, or null.
    static TableScope* Current();
    // The scope's table of a type, or null when it has not been opened yet.
    CNVDataFile* Find(std::type_index type) const;
    void Keep(std::type_index type, std::unique_ptr<CNVDataFile> table);

private:
    bool m_bOuter;  // only the outermost scope keeps tables
    std::map<std::type_index, std::unique_ptr<CNVDataFile>> m_tables;
};

template <class T>
class ReadTable {
public:
    ReadTable() {
        TableScope* scope = TableScope::Current();
        if (!scope) {
            m_own = std::make_unique<T>(FALSE);
            m_table = m_own.get();
            return;
        }
        m_table = static_cast<T*>(scope->Find(typeid(T)));
        if (!m_table) {
            auto table = std::make_unique<T>(FALSE);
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

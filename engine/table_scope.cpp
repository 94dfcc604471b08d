/*
 * Tracks one current table scope per thread: the first scope created takes the place, and scopes
 * nested inside it leave it there and keep no tables themselves.
 */
#include "engine/table_scope.h"

namespace {
thread_local TableScope* t_scope = nullptr;
}  // namespace

TableScope::TableScope() : m_bOuter(t_scope == nullptr) {
    if (m_bOuter) t_scope = this;
}

TableScope::~TableScope() {
    // An inner scope must not clear the pointer while the outer one still serves lookups.
    if (m_bOuter) t_scope = nullptr;
}

TableScope* TableScope::Current() { return t_scope; }

void* TableScope::Find(std::type_index type) const {
    auto it = m_tables.find(type);
    return it == m_tables.end() ? nullptr : it->second.get();
}

void TableScope::Keep(std::type_index type, std::shared_ptr<void> table) { m_tables[type] = std::move(table); }

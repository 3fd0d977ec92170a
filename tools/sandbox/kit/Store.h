/*
 * Stores accounts, role records and keyed JSON text in a single SQLite file. A caller puts related
 * writes between Begin and Commit, and calls Rollback when something in between fails. Roles pass
 * through as opaque bytes, so their format is the caller's concern.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/wire/ByteStreamBuff.h"

struct sqlite3;

namespace tarnvale::sandbox {

struct Account {
    std::string name;
    std::string salt;
    std::string passwordHash;
    uint32_t birthday = 0;  // yyyymmdd once registered
};

// The SQLite file. Failures throw std::runtime_error.
class Store {
public:
    explicit Store(const std::filesystem::path& file);

    void Begin();
    void Commit();
    // Does nothing when no transaction is open.
    void Rollback();

    std::optional<Account> FindAccount(const std::string& name);
    void SaveAccount(const Account& account);
    // With its roles.
    void DeleteAccount(const std::string& name);

    void ForEachRole(const std::function<void(uint32_t id, const std::string& account, const Bytes& saved)>& use);
    void SaveRole(uint32_t id, const std::string& account, const Bytes& saved);

    // Empty when nothing is stored under the key.
    std::string LoadState(const std::string& key);
    void SaveState(const std::string& key, const std::string& text);

private:
    using Row = std::vector<std::string>;

    // Binds the values to the question marks in order and returns all rows at once.
    std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> values = {});

    // Closes the connection when the store is destroyed.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace tarnvale::sandbox

/*
 * Keeps accounts, roles and keyed state in three tables of one SQLite file. Each query goes
 * through Run, which binds values as text and returns every row as strings, so numbers are
 * converted on the way in and out. Begin and Commit join several writes into one transaction;
 * without them each statement commits by itself. The constructor sets the locking and journal
 * modes before it creates the tables.
 */
#include "sandbox/kit/Store.h"

#include <sqlite3.h>

namespace tarnvale::sandbox {

Store::Store(const std::filesystem::path& file) : _database(nullptr, sqlite3_close) {
    namespace fs = std::filesystem;
    fs::create_directories(file.parent_path());
    sqlite3* database = nullptr;
    const int status = sqlite3_open(file.c_str(), &database);
    // Ownership is taken before the status is checked, because SQLite usually gives out a handle
    // even when opening fails, and that handle must be closed too.
    _database.reset(database);
    if (status != SQLITE_OK) throw std::runtime_error("cannot open " + file.string());
    // Only the owner may read or write the file, which holds salts and password hashes.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

    // The roles live in memory, so a second sandbox must not share the file.
    Run("PRAGMA locking_mode = EXCLUSIVE");
    // A commit to the write-ahead log survives the death of the process without waiting for the disk.
    Run("PRAGMA journal_mode = WAL");
    // In this mode the log is synced at checkpoints rather than at each commit, so a power cut can
    // lose the latest commits but does not corrupt the file.
    Run("PRAGMA synchronous = NORMAL");
    Run("CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY, salt TEXT, hash TEXT, birthday INTEGER)");
    Run("CREATE TABLE IF NOT EXISTS roles (id INTEGER PRIMARY KEY, account TEXT, saved BLOB)");
    Run("CREATE TABLE IF NOT EXISTS state (key TEXT PRIMARY KEY, json TEXT)");
}

void Store::Begin() {
    Run("BEGIN");
}

void Store::Commit() {
    Run("COMMIT");
}

void Store::Rollback() {
    // SQLite ends the transaction itself after some errors, and a ROLLBACK with none open would
    // fail. Autocommit is off only while a transaction is open.
    if (!sqlite3_get_autocommit(_database.get())) Run("ROLLBACK");
}

std::optional<Account> Store::FindAccount(const std::string& name) {
    const std::vector<Row> rows = Run("SELECT salt, hash, birthday FROM accounts WHERE name = ?", {name});
    if (rows.empty()) return std::nullopt;
    return Account{name, rows[0][0], rows[0][1], static_cast<uint32_t>(std::stoul(rows[0][2]))};
}

void Store::SaveAccount(const Account& account) {
    // Replaces the whole row, so the account must arrive with all its fields filled in.
    Run("REPLACE INTO accounts VALUES (?, ?, ?, ?)",
        {account.name, account.salt, account.passwordHash, std::to_string(account.birthday)});
}

void Store::DeleteAccount(const std::string& name) {
    Run("DELETE FROM accounts WHERE name = ?", {name});
    Run("DELETE FROM roles WHERE account = ?", {name});
}

void Store::ForEachRole(const std::function<void(uint32_t, const std::string&, const Bytes&)>& use) {
    // Run has read all the rows before the first call, so the callback may use the store itself.
    for (const Row& row : Run("SELECT id, account, saved FROM roles")) {
        use(static_cast<uint32_t>(std::stoul(row[0])), row[1], Bytes(row[2].begin(), row[2].end()));
    }
}

void Store::SaveRole(uint32_t id, const std::string& account, const Bytes& saved) {
    const std::string_view blob(reinterpret_cast<const char*>(saved.data()), saved.size());
    // Run binds text only, so the cast stores the same bytes as a BLOB. The explicit length keeps
    // zero bytes inside the record.
    Run("REPLACE INTO roles VALUES (?, ?, CAST(? AS BLOB))", {std::to_string(id), account, blob});
}

std::string Store::LoadState(const std::string& key) {
    const std::vector<Row> rows = Run("SELECT json FROM state WHERE key = ?", {key});
    return rows.empty() ? "" : rows[0][0];
}

void Store::SaveState(const std::string& key, const std::string& text) {
    Run("REPLACE INTO state VALUES (?, ?)", {key, text});
}

std::vector<Store::Row> Store::Run(const char* sql, std::initializer_list<std::string_view> values) {
    const auto check = [this](bool ok) {
        if (ok) return;
        if (sqlite3_errcode(_database.get()) == SQLITE_BUSY)
            throw std::runtime_error("another sandbox is using this data; is the game open already?");
        throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(_database.get()));
    };
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    // Finalizes the statement on every way out, including a throw from a later check.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int place = 0;
    for (const std::string_view value : values) {
        // SQLITE_STATIC makes no copy, so the caller's strings must live until Run returns. Places
        // count from 1.
        check(sqlite3_bind_text(statement, ++place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC) ==
              SQLITE_OK);
    }
    std::vector<Row> rows;
    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The bytes are fetched before their length, the order SQLite advises. A NULL column
            // gives a null pointer and length 0, hence an empty string.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
        }
    }
    // The loop also ends on an error, and only SQLITE_DONE means that every row was read.
    check(status == SQLITE_DONE);
    return rows;
}

}  // namespace tarnvale::sandbox

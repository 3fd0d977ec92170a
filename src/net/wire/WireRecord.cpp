/*
 * Reads, writes and dumps a record by walking its one field list with a different visitor for each
 * job. Reading hands the visitor a record it may change, while writing and dumping pass a const
 * record through Inspect. The dumper keeps a stack of open groups and folds each finished group
 * into its parent.
 */
#include "net/wire/WireRecord.h"

#include "engine/base/Json.h"
#include "net/wire/FieldVisitor.h"

namespace tarnvale {
namespace {

class FieldDumper final : public FieldVisitor {
public:
    // Moves the root out, so it can be taken once, after every group has ended.
    Json Result() { return std::move(_open.front().value); }

    void Text(const char* name, std::string& text, uint32_t, Charset) override { Add(name, WithoutFilling(text)); }

private:
    struct Group {
        const char* name;
        Json value;
    };

    void Number(const char* name, int64_t& value, size_t) override { Add(name, value); }

    void BeginGroup(const char* name, bool isArray) override {
        _open.push_back({name, isArray ? Json(Json::Array()) : Json(Json::Object())});
    }

    void EndGroup() override {
        // The group leaves the stack before Add runs, because Add writes into the last open group,
        // which must now be the parent.
        Group group = std::move(_open.back());
        _open.pop_back();
        Add(group.name, std::move(group.value));
    }

    void Add(const char* name, Json value) {
        // A null name marks an array element.
        if (name) {
            _open.back().value.Set(name, std::move(value));
        } else {
            _open.back().value.Append(std::move(value));
        }
    }

    std::vector<Group> _open = std::vector<Group>(1);
};

// One field list serves every visitor, and only a reader changes what it visits.
void Inspect(const WireRecord& record, FieldVisitor& visitor) {
    const_cast<WireRecord&>(record).Fields(visitor);
}

}  // namespace

void WireRecord::Debuff(ByteStreamBuff& buff) {
    FieldReader reader(buff);
    Fields(reader);
}

void WireRecord::Buff(ByteStreamBuff& buff) const {
    BuffWhole(buff);
}

void WireRecord::BuffWhole(ByteStreamBuff& buff) const {
    FieldWriter writer(buff);
    Inspect(*this, writer);
}

Json WireRecord::ToJson() const {
    FieldDumper dumper;
    Inspect(*this, dumper);
    return dumper.Result();
}

}  // namespace tarnvale

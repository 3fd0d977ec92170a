#pragma once

#include <type_traits>

#include "net/wire/WireRecord.h"

// For use inside Fields(FieldVisitor& visit): each names a member once.
#define FIELD(member) visit.Field(#member, member)
#define NARROW_FIELD(member, Wire) visit.Field<Wire>(#member, member)  // held wider than it is sent
#define UTF8_FIELD(member, bytes) visit.Text(#member, member, bytes, FieldVisitor::Charset::Utf8)
#define ASCII_FIELD(member, bytes) visit.Text(#member, member, bytes, FieldVisitor::Charset::Ascii)
#define LIST_FIELD(member, count) visit.List(#member, member, count)

namespace tarnvale {

// Walks a record's fields in wire order. The elements of an array are visited with a null name.
class FieldVisitor {
public:
    enum class Charset { Utf8, Ascii };

    virtual ~FieldVisitor() = default;

    virtual bool Reading() const { return false; }
    virtual void Text(const char* name, std::string& text, uint32_t bytes, Charset charset) = 0;
    virtual void EndMarker() {}

    template <class Wire = void, class T>
    requires std::is_integral_v<T>
    void Field(const char* name, T& value) {
        int64_t wide = value;
        Number(name, wide, sizeof(std::conditional_t<std::is_void_v<Wire>, T, Wire>));
        if (Reading()) value = static_cast<T>(wide);
    }

    template <class Wire = void, class T>
    void Field(const char* name, ValueHolder<T>& holder) {
        T value = holder;
        Field<Wire>(name, value);
        if (Reading()) holder = value;
    }

    template <class Wire = void, class T, size_t N>
    void Field(const char* name, std::array<T, N>& elements) {
        BeginGroup(name, true);
        for (T& element : elements) Field<Wire>(nullptr, element);
        EndGroup();
    }

    template <class Wire = void>
    void Field(const char* name, WireRecord& record) {
        BeginGroup(name, false);
        record.Fields(*this);
        EndGroup();
    }

    // A reader makes the record; a writer sends a missing one as zeros.
    template <class Wire = void, class T>
    void Field(const char* name, std::shared_ptr<T>& held) {
        const std::shared_ptr<T> record = held && !Reading() ? held : std::make_shared<T>();
        Field(name, *record);
        if (Reading()) held = record;
    }

    // A reader appends `count` elements one by one, so a false count runs into the end of the body before it costs
    // memory. The others visit the whole list.
    template <class T>
    void List(const char* name, std::vector<T>& list, uint32_t count) {
        BeginGroup(name, true);
        if (Reading()) {
            for (uint32_t i = 0; i < count; ++i) {
                T element{};
                Field(nullptr, element);
                list.push_back(std::move(element));
            }
        } else {
            for (T& element : list) Field(nullptr, element);
        }
        EndGroup();
    }

protected:
    virtual void Number(const char* name, int64_t& value, size_t bytes) = 0;
    virtual void BeginGroup(const char* name, bool isArray) {}
    virtual void EndGroup() {}
};

class FieldReader final : public FieldVisitor {
public:
    explicit FieldReader(ByteStreamBuff& buff) : _buff(buff) {}

    bool Reading() const override { return true; }
    void Text(const char* name, std::string& text, uint32_t bytes, Charset charset) override;
    void EndMarker() override;

private:
    void Number(const char* name, int64_t& value, size_t bytes) override;

    ByteStreamBuff& _buff;
};

class FieldWriter final : public FieldVisitor {
public:
    explicit FieldWriter(ByteStreamBuff& buff) : _buff(buff) {}

    void Text(const char* name, std::string& text, uint32_t bytes, Charset charset) override;
    void EndMarker() override;

private:
    void Number(const char* name, int64_t& value, size_t bytes) override;

    ByteStreamBuff& _buff;
};

}  // namespace tarnvale

// Checks the tokens of an exchange file and turns them straight into objects. Every fault throws a Refusal.
#pragma once

#include "host/rix/Linker.h"
#include "host/rix/Schema.h"

#include <functional>

namespace rix {

// Bounds the reader's own stacks. A real file nests fewer than ten objects.
constexpr std::size_t DeepestNesting = 64;

[[noreturn]] void RefuseNesting();

class Builder
{
public:
    Builder(Store& store, std::function<Place()> locate);

    void StartObject();
    void EndObject();
    void StartArray();
    void EndArray();
    void Key(std::string_view key);
    void String(std::string_view text);
    void Number(double value);
    void Bool(bool value);
    [[noreturn]] void Null() const { RefuseValue(); }

    // True for an attribute that comes before the class of its object: Key cannot take it yet.
    bool NeedsClassBefore(std::string_view key) const
    {
        return m_expect == Expect::Member && !m_pDraft->pClass && key != "class" && key != "id" && key != "ref";
    }

    void Finish() { m_linker.Finish(); }

private:
    enum class Expect
    {
        File,
        FileMember,
        Format,
        Version,
        Entities,
        Entity,
        Member,
        Id,
        Class,
        Reference,
        ReferenceEnd,
        Value,
        Item,
        Coordinate,
        Loop,
        Vertex,
    };

    // An object that is still being read.
    struct Draft
    {
        const ClassInfo* pClass;
        const Attribute* pAttribute;
        int id;
        bool holdsOpenReference;
        // Its place among the store's entities or levels, taken at its start to keep the order of the file.
        std::size_t position;
        std::uint64_t givenSlots;
        std::array<std::array<std::byte, SlotSize>, MaxSlots> slots;
        std::vector<const Rix2Object*> items;
    };

    bool Expects(Kind kind) const { return m_expect == Expect::Value && m_pDraft->pAttribute->kind == kind; }
    [[noreturn]] void RefuseValue() const;

    void FileKey(std::string_view key);
    void EndFile() const;

    void BeginDraft();
    void DropDraft();
    const Draft* GetParent() const { return m_depth > 1 ? m_pDraft - 1 : nullptr; }
    void ReferenceKey();
    void AttributeKey(std::string_view key);
    void SetId(int id);
    void SetClass(std::string_view name);
    void SetReference(int id);
    const Rix2Object* Complete(const Draft& draft);
    void Register(const Draft& draft, const Rix2Object* pObject);
    void Deliver(const Rix2Object* pObject);

    template <class T>
    void SetValue(const T& value);
    int ToInteger(double value, int smallest) const;
    const Rix2String* Intern(std::string_view text);
    void BeginCoordinates();
    void EndCoordinates();

    Store& m_store;
    Linker m_linker;
    std::function<Place()> m_locate;
    Expect m_expect = Expect::File;
    std::vector<std::string_view> m_missingFileKeys;

    std::vector<Draft> m_drafts;
    std::size_t m_depth = 0;
    Draft* m_pDraft = nullptr;
    const Rix2Object* m_pReferred = nullptr;

    std::array<double, 3> m_coordinates{};
    std::size_t m_coordinateCount = 0;
    std::vector<Rix2Vertex> m_vertices;
    std::vector<Rix2Loop> m_loops;

    // Names and elevations repeat all through a file. A text that lost its place here is merely stored again.
    std::array<const Rix2String*, 1024> m_recentTexts{};
};

} // namespace rix

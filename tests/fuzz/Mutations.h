// Spoils an exchange file by its structure, so that it stays JSON and mostly gets past the reader.
#pragma once

#include <cstddef>
#include <rapidjson/document.h>
#include <string>
#include <string_view>
#include <vector>

namespace rix {
struct Attribute;
}

namespace tec::fuzz {

class ExchangeTree
{
public:
    explicit ExchangeTree(std::string_view json);

    /// False for a text that is not an object with a list of entities; nothing else may then be called.
    bool IsValid() const;
    std::string Text() const;

    /// Every value below the entities is a place, numbered in file order.
    std::size_t GetPlaceCount();
    /// How many of the ways to spoil the value at a place are the plain ones: dropped, zero, negative, huge, empty,
    /// repeated, or a reference to nothing or to another class.
    std::size_t GetPlainWayCount(std::size_t place);
    /// Any number is a way.
    void Spoil(std::size_t place, std::size_t way);
    /// Replaces the value by another of its kind from the file.
    void Borrow(std::size_t place, std::size_t donor);
    /// Gives one of the objects an attribute of its class, which no example need have. Any numbers will do.
    void SetAttribute(std::size_t object, std::size_t attribute, std::size_t choice);
    /// Adds an entity once more under a new id, so that the two share their name and their place.
    void Duplicate(std::size_t entity);

    /// Adds the entities of another file, under ids that this one does not use.
    void Splice(const ExchangeTree& other);

    /// The ids of the entities that are not written inside another.
    std::vector<int> GetEntityIds() const;
    /// Drops every entity but those with these ids and those that they refer to or are children of, directly or not.
    void KeepOnly(std::vector<int> wanted);

private:
    struct Place
    {
        rapidjson::Value* pParent;
        rapidjson::SizeType index;
        rapidjson::Value* pValue;
    };

    void Append(const rapidjson::Value& added);
    std::string MakeValue(const rix::Attribute& attribute, std::size_t choice) const;
    void Survey();
    void Survey(rapidjson::Value& parent);
    void Drop(const Place& place);
    void SpoilPlainly(const Place& place, std::size_t way);
    std::vector<const rapidjson::Value*>& GetDonors(const rapidjson::Value& value);

    rapidjson::Document m_document;
    std::vector<Place> m_places;
    // What can take the place of a value: the file's other values of its kind.
    std::vector<const rapidjson::Value*> m_numbers, m_texts, m_objects, m_lists;
};

} // namespace tec::fuzz

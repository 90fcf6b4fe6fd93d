// The content of one exchange file. It owns every object and text of the file and never changes.
#pragma once

#include <memory>
#include <span>

class Rix2Entity;
class Rix2Level;
class Rix2Object;

namespace rix {
struct Store;
}

namespace morvane::objectbuf {

class Document
{
public:
    explicit Document(std::unique_ptr<const rix::Store> opStore);
    ~Document();

    // Null when no object has this id.
    const Rix2Object* find(int id) const;

    // In file order, with those that are written inside another object.
    std::span<const Rix2Entity* const> getEntities() const;
    std::span<const Rix2Level* const> getLevels() const;

private:
    std::unique_ptr<const rix::Store> m_opStore;
};

} // namespace morvane::objectbuf

// Tells whether two entities are of one type, whatever their class, by what the file says of them.
#pragma once

#include <string>

class Rix2Entity;

namespace rix {

// Bytes that are equal for entities of equal sizes, section and material. The name, the relations, the shape and
// whatever else only places an entity play no part.
std::string GetTypeSignature(const Rix2Entity& entity);

} // namespace rix
